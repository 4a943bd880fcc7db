-- The last green things in the world, under their lamp.

local function pot(i, roll)
  local height = roll(0.25, 0.5)
  return shape.group {
    shape.lathe { { 0.12, 0 }, { 0.17, 0.2 }, { 0.19, 0.2 }, { 0.19, 0.26, palette.soil }, { 0.01, 0.25 }, sides = 7, color = palette.roof },
    shape.beam { from = { 0, 0.2, 0 }, to = { 0, 0.25 + height, 0.01 }, size = 0.03, color = palette.leaf },
    shape.radial { count = 5, turn = roll(180), function(k)
      local y = 0.25 + height * k / 5
      return shape.leaf { from = { 0, y, 0 }, to = { 0, y + 0.13, 0.3 }, width = 0.2, color = { palette.leaf, palette.leaf_light } }
    end },
    i == 2 and shape.blob { at = { 0, 0.36 + height, 0 }, size = 0.17, detail = 1, color = palette.yellow },
  }
end

return shape.model { occlusion = 0.5, color = palette.wood,
  shape.box { on = { 0, 0.62, 0 }, size = { 2.1, 0.1, 0.75 }, bevel = 0.025, color = palette.wood_light },
  shape.mirror {
    shape.box { on = { 0.92, 0, 0 }, size = { 0.1, 0.62, 0.62 } },
    shape.box { on = { 0.98, 0.7, -0.1 }, size = { 0.06, 1.3, 0.06 }, color = palette.iron },
  },
  shape.box { on = { 0, 1.95, 0 }, size = { 2.1, 0.14, 0.42 }, taper = { 1, 0.5 }, color = palette.machine },
  shape.box { on = { 0, 1.88, 0 }, size = { 1.8, 0.08, 0.24 }, color = "#FFC4F0", material = "glow" },
  shape.row { at = { 0, 0.72, 0.05 }, count = 4, step = { 0.48, 0, 0 }, pot },
  shape.group { at = { 0.3, 0, 0.1 }, color = palette.blue,
    shape.cylinder { radius = 0.18, top = 0.15, height = 0.34 },
    shape.tube { { -0.12, 0.08, 0 }, { -0.42, 0.36, 0 }, radius = 0.035, sides = 5 },
  },
}
