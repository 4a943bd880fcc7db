-- The way out, shut for good. Its back is on z = 0.

local parts = require "_parts"

return shape.model { occlusion = 0.5,
  shape.group { at = { 0, 2.05, 0 },
    parts.hoop { radius = 1.85, thickness = 0.55, sides = 16, color = palette.brass },
    parts.drum { radius = 1.7, height = 0.26, bevel = 0.08, sides = 16, color = palette.steel },
    parts.drum { radius = 0.95, height = 0.36, bevel = 0.06, sides = 16, color = palette.machine },
    shape.group { turn = { 90, 0, 0 },
      shape.radial { count = 8, shape.box { at = { 0, 0.3, 1.4 }, size = { 0.2, 0.16, 0.9 }, bevel = 0.03, color = palette.iron } },
      shape.radial { count = 3, shape.box { at = { 0, 0.48, 0 }, size = { 0.07, 0.07, 1.1 }, color = palette.red } },
      shape.ring { at = { 0, 0.48, 0 }, radius = 0.55, thickness = 0.13, sides = 12, color = palette.red },
      shape.cylinder { radius = 0.14, height = 0.56, color = palette.iron },
    },
  },
}
