-- The Works' filter line, 4.6 long and 2.6 deep: two hoppers feed a press that stamps out filters,
-- which ride a belt to a tray at its right end (+X). Lamps on its front panel, a flue up its back.
-- It faces +Z, where the player collects the filters.

local body, trim = palette.machine, palette.shade(palette.machine, 0.7)

local function hopper(x, z)
  return shape.group { at = { x, 1.7, z },
    shape.lathe { { 0.2, 0, trim }, { 0.26, 0.2, body }, { 0.62, 0.72 }, { 0.66, 0.76, palette.brass }, { 0.62, 0.82 }, sides = 8 },
    shape.blob { at = { 0, 0.7, 0 }, size = { 0.9, 0.24, 0.9 }, cut = 0.5, detail = 1, color = { palette.dead_leaf, palette.rust } },
  }
end

local function leg(x, z) return shape.beam { from = { x, 0.12, z }, to = { x, 0.86, z }, size = { 0.09, 0.09 }, color = palette.iron } end

local function roller(x)
  return shape.cylinder { at = { x, 0.92, 0.35 }, turn = { 90, 0, 0 }, radius = 0.08, height = 0.72, sides = 8, color = palette.steel }
end

local function lamp(x, color)
  return shape.cylinder { at = { x, 1.25, 0.56 }, turn = { 90, 0, 0 }, radius = 0.07, height = 0.05, sides = 8, color = color, material = "glow" }
end

--- A finished filter: a cream frame round a pleated pad.
local function filter(x, y, z)
  return shape.group { at = { x, y or 1.0, z or 0.35 },
    shape.box { on = { 0, 0, 0 }, size = { 0.4, 0.06, 0.4 }, bevel = 0.01, color = palette.plaster },
    shape.row { count = 4, step = { 0.08, 0, 0 }, shape.box { on = { 0, 0.06, 0 }, size = { 0.04, 0.03, 0.32 }, color = palette.stone_light } },
  }
end

return shape.model { occlusion = 0.6,
  shape.box { on = { 0, 0, 0 }, size = { 4.8, 0.12, 2.6 }, bevel = 0.03, color = palette.stone_dark },
  -- The press, on the left, with its hoppers above and its flue behind.
  shape.box { on = { -1.2, 0.12, -0.25 }, size = { 2.2, 1.6, 1.6 }, bevel = 0.08, color = body },
  shape.box { on = { -1.2, 1.72, -0.25 }, size = { 2.3, 0.1, 1.7 }, bevel = 0.03, color = palette.brass },
  shape.box { on = { -1.2, 0.5, 0.56 }, size = { 1.4, 0.9, 0.06 }, bevel = 0.02, color = palette.plaster },
  lamp(-1.65, palette.grass_light), lamp(-1.4, palette.yellow), lamp(-1.15, palette.red),
  shape.box { on = { -0.8, 0.62, 0.6 }, size = { 0.5, 0.34, 0.04 }, bevel = 0.01, color = palette.black },
  shape.box { on = { -0.8, 0.68, 0.63 }, size = { 0.4, 0.22, 0.02 }, color = palette.glass, material = "glow" },
  hopper(-1.75, -0.35), hopper(-0.65, -0.35),
  shape.tube { { -2.1, 1.7, -0.9 }, { -2.1, 3.2, -0.9 }, { -2.1, 3.6, -1.2 }, radius = 0.16, steps = 3, sides = 8, color = palette.iron },
  shape.cylinder { at = { -2.1, 3.55, -1.25 }, radius = 0.22, height = 0.1, sides = 8, color = palette.rust },
  -- The belt from the press's mouth to the tray.
  shape.box { on = { 1.05, 0.84, 0.35 }, size = { 2.3, 0.1, 0.62 }, color = palette.black },
  shape.box { on = { 1.05, 0.8, 0.7 }, size = { 2.3, 0.14, 0.06 }, color = palette.brass },
  shape.box { on = { 1.05, 0.8, 0 }, size = { 2.3, 0.14, 0.06 }, color = palette.brass },
  roller(0), roller(2.15),
  leg(0.1, 0.05), leg(0.1, 0.65), leg(2.0, 0.05), leg(2.0, 0.65),
  filter(0.6), filter(1.35),
  -- The tray where the filters pile up.
  shape.box { on = { 2.2, 0.12, -0.45 }, size = { 0.7, 0.7, 0.9 }, bevel = 0.04, color = trim },
  shape.box { on = { 2.2, 0.82, -0.45 }, size = { 0.8, 0.06, 1.0 }, bevel = 0.02, color = palette.brass },
  filter(2.2, 0.88, -0.45), filter(2.2, 0.98, -0.45),
  -- A beacon on the press that says it runs.
  shape.cylinder { on = { -0.4, 1.82, 0.3 }, radius = 0.1, height = 0.12, sides = 8, color = palette.iron },
  shape.ball { at = { -0.4, 2.02, 0.3 }, size = 0.18, sides = 8, color = palette.orange, material = "glow" },
}
