-- A filter tank with a paddle wheel, which pours into a basin.
local parts = require "_parts"

local drop = { { 0, 0.17 }, { 0.11, -0.02 }, { 0.1, -0.1 }, { 0, -0.15 }, { -0.1, -0.1 }, { -0.11, -0.02 } }
local rim = shape.ring { turn = { 0, 0, 90 }, radius = 0.55, thickness = 0.08, sides = 8, color = palette.wood_dark }

return shape.model { clips = parts.turning("Wheel", { 360, 0, 0 }, 3),
  parts.plinth(),
  shape.group { at = { 0, parts.floor, -0.3 },
    shape.lathe { sides = 10, color = palette.machine,
      { 0.68, 0, palette.iron }, { 0.68, 0.12 }, { 0.62, 0.14, palette.machine }, { 0.62, 0.95, palette.brass }, { 0.67, 0.97 }, { 0.67, 1.05 },
      { 0.58, 1.07, palette.water }, { 0.58, 1.35, palette.water_shallow }, { 0.58, 1.55, palette.brass }, { 0.67, 1.57 }, { 0.67, 1.65 },
      { 0.62, 1.67, "#5BB5AD" }, { 0.5, 1.9 }, { 0.2, 2.04, palette.brass }, { 0.2, 2.12 }, { 0, 2.15 },
    },
    shape.radial { count = 6, shape.box { at = { 0, 1.31, 0.6 }, size = { 0.07, 0.52, 0.07 }, color = palette.brass } },
    shape.radial { count = 2, parts.badge(drop, palette.water) { at = { 0, 0.58, 0.6 } } },
    shape.tube { { 0, 2, 0 }, { -0.35, 2.3, 0 }, { -0.88, 2, -0.2 }, { -0.92, 1, -0.35 }, { -0.92, 0, -0.35 },
      radius = 0.09, steps = 2, sides = 6, color = palette.steel },
    shape.cylinder { at = { -0.92, 0, -0.35 }, radius = 0.16, height = 0.16, sides = 6, color = palette.brass },
    shape.tube { { 0.15, 1.75, 0.4 }, { 0.28, 1.75, 0.85 }, { 0.35, 1.35, 1 }, radius = 0.08, steps = 2, sides = 6, color = palette.brass },
  },
  shape.lathe { at = { 0.35, parts.floor, 0.7 }, sides = 9, color = palette.stone_light,
    { 0.3, 0 }, { 0.42, 0.26 }, { 0.35, 0.27 }, { 0.33, 0.2, palette.water }, { 0, 0.2 },
  },
  shape.joint "Wheel" { at = { 0.84, 0.92, -0.3 },
    shape.row { count = 2, step = { 0.24, 0, 0 }, rim },
    shape.cylinder { at = { 0.2, 0, 0 }, turn = { 0, 0, 90 }, radius = 0.11, height = 0.5, sides = 6, color = palette.brass },
    shape.each(8, function(index)
      return shape.group { turn = { index * 45, 0, 0 }, color = palette.wood,
        shape.box { at = { 0, 0.54, 0 }, size = { 0.28, 0.26, 0.04 }, color = palette.wood_light },
        shape.box { at = { 0, 0.25, 0 }, size = { 0.06, 0.4, 0.05 } },
      }
    end),
  },
  parts.stove({ -0.65, parts.floor, 0.68 }, 0),
}
