-- A great fan on a tower of filters.
local parts = require "_parts"

local cloud = { { -0.16, -0.08 }, { -0.17, 0.01 }, { -0.09, 0.05 }, { -0.03, 0.13 }, { 0.06, 0.11 }, { 0.09, 0.04 }, { 0.17, 0 }, { 0.15, -0.08 } }
local hub = { 0.15, 2.2, -0.2 }

return shape.model { clips = parts.turning("Fan", { 0, 0, 360 }, 0.9),
  parts.plinth(),
  shape.group { at = { hub[1], parts.floor, hub[3] },
    shape.box { on = { 0, 0, 0 }, size = { 1.3, 1.05, 1.1 }, bevel = 0.12, taper = 0.85, color = parts.paint },
    shape.box { on = { 0, 0.1, 0 }, size = { 1.35, 0.1, 1.15 }, bevel = 0.03, color = palette.brass },
    shape.box { on = { 0, 1.03, 0 }, size = { 0.7, 0.3, 0.5 }, bevel = 0.05, taper = 0.7, color = palette.iron },
    shape.radial { count = 2, parts.badge(cloud, palette.blue) { at = { 0, 0.6, 0.5 }, turn = { -4, 0, 0 } } },
    shape.mirror {
      shape.lathe { at = { 0.72, 0, 0 }, sides = 6, color = palette.white,
        { 0.22, 0, palette.iron }, { 0.22, 0.15, palette.white }, { 0.17, 0.25 }, { 0.22, 0.35 }, { 0.17, 0.45 }, { 0.22, 0.55 }, { 0.17, 0.65 },
        { 0.22, 0.75, palette.brass }, { 0.22, 0.85 }, { 0, 0.92 } },
      shape.tube { { 0.72, 0.85, 0 }, { 0.74, 1.25, 0 }, { 0.6, 1.55, 0 }, radius = 0.07, steps = 2, sides = 5, color = palette.steel },
    },
  },
  shape.group { at = hub, turn = { 90, 0, 0 },
    shape.ring { radius = 0.77, thickness = 0.14, sides = 10, scale = { 1, 3, 1 }, color = palette.machine },
    shape.row { count = 2, step = { 0, 0.36, 0 }, shape.ring { radius = 0.77, thickness = 0.16, sides = 10, color = palette.brass } },
    shape.radial { count = 3, shape.box { at = { 0, -0.17, 0.36 }, size = { 0.06, 0.05, 0.72 }, color = palette.iron } },
  },
  shape.joint "Fan" { at = hub,
    shape.ball { size = { 0.32, 0.32, 0.55 }, sides = 8, color = palette.brass },
    shape.each(5, function(index)
      return shape.group { turn = { 0, 0, index * 72 },
        shape.extrusion { { -0.05, 0.1 }, { -0.2, 0.48 }, { -0.1, 0.66 }, { 0.12, 0.66 }, { 0.18, 0.48 }, { 0.05, 0.1 },
          depth = 0.03, turn = 28, color = "#EAF6FA" },
      }
    end),
  },
  parts.stove({ -0.66, parts.floor, 0.7 }, 0),
}
