-- An auger that turns a tub of earth, beside an engine house with seedlings on its roof.
local parts = require "_parts"

local leaf = { { 0.12, 0.14 }, { 0.13, -0.01 }, { 0.04, -0.11 }, { -0.12, -0.14 }, { -0.12, 0.01 }, { -0.03, 0.11 } }
local tub = { 0.4, parts.floor, 0.5 }

local function seedling()
  return shape.radial { count = 3, shape.leaf { to = { 0, 0.38, 0.22 }, width = 0.2, color = { palette.leaf, palette.leaf_light } } }
end

local screw = { radius = 0.06, sides = 4, color = palette.steel }
for step = 0, 24 do
  local angle, radius = step * math.pi / 3, 0.1 + 0.12 * step / 24
  table.insert(screw, { radius * math.cos(angle), 0.3 + step * 0.045, radius * math.sin(angle) })
end

return shape.model { clips = parts.turning("Auger", { 0, 360, 0 }, 1.2),
  parts.plinth(),
  shape.group { at = { 0, parts.floor, -0.55 },
    shape.box { on = { 0, 0, 0 }, size = { 1.7, 1.1, 0.85 }, bevel = 0.12, color = parts.paint },
    shape.box { on = { 0, 0.16, 0 }, size = { 1.76, 0.1, 0.91 }, bevel = 0.03, color = palette.brass },
    parts.badge(leaf, palette.leaf) { at = { 0, 0.68, -0.42 }, turn = 180 },
    parts.badge(leaf, palette.leaf) { at = { -0.2, 0.68, 0.42 } },
    shape.mirror { shape.row { count = 3, step = { 0, 0.15, 0 },
      shape.box { at = { 0.85, 0.65, 0 }, size = { 0.06, 0.06, 0.45 }, color = palette.iron } } },
    shape.box { on = { -0.3, 1.1, 0 }, size = { 0.9, 0.24, 0.55 }, bevel = 0.03, taper = 1.15, color = palette.roof },
    shape.box { on = { -0.3, 1.32, 0 }, size = { 0.9, 0.04, 0.52 }, color = palette.soil },
    shape.row { at = { -0.3, 1.35, 0 }, count = 3, step = { 0.3, 0, 0 }, seedling },
  },
  shape.group { color = palette.brass,
    shape.beam { from = { 0.5, 1.2, -0.6 }, to = { 0.48, 2.1, -0.45 }, size = { 0.2, 0.2 }, bevel = 0.04 },
    shape.beam { from = { 0.48, 2.05, -0.6 }, to = { 0.4, 2.05, 0.4 }, size = { 0.2, 0.2 }, bevel = 0.04 },
    shape.cylinder { at = { tub[1], 1.7, tub[3] }, radius = 0.3, height = 0.55, bevel = 0.08, sides = 8, color = parts.paint },
    shape.cylinder { at = { tub[1], 1.78, tub[3] }, radius = 0.33, height = 0.08, sides = 8 },
  },
  shape.group { at = tub,
    shape.lathe { sides = 8, color = palette.wood,
      { 0.46, 0 }, { 0.5, 0.14, palette.iron }, { 0.52, 0.2, palette.wood }, { 0.55, 0.34 }, { 0.48, 0.34 }, { 0.46, 0.2 } },
    shape.blob { on = { 0, 0.2, 0 }, size = { 0.95, 0.55, 0.95 }, cut = 0.5, detail = 2, color = palette.soil },
  },
  shape.joint "Auger" { at = tub,
    shape.cylinder { at = { 0, 0.2, 0 }, radius = 0.04, top = 0.1, height = 1.35, sides = 6, color = palette.iron },
    shape.tube(screw),
  },
  parts.stove({ -0.68, parts.floor, 0.6 }, 0),
}
