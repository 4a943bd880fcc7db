-- A puddle for level ground.

local parts = require "_parts"

return shape.model { occlusion = 0, shadows = false,
  parts.stain { at = { 0, 0.02, 0 }, radius = 1.35, color = "#5A4C38" },
  parts.stain { at = { 0, 0.035, 0 }, radius = 1.1, color = parts.tar },
  parts.stain { at = { 0.1, 0.05, 0.05 }, radius = 0.72, color = palette.foul_water },
  parts.stain { at = { 1.75, 0.03, 0.7 }, radius = 0.32, color = parts.tar },
  shape.scatter { count = 3, radius = 0.6, vary = 0.45,
    shape.lathe { { 0.13, 0.04 }, { 0.09, 0.13 }, { 0, 0.17 }, sides = 6, smooth = true, color = parts.ooze },
  },
}
