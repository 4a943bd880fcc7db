-- The works' clock, for a wall: a cream face in a brass rim, facing +Z, with its middle at the origin.

local parts = require "models/bunker/_parts"

-- Made lying face up, and stood up at the end.
return shape.model { occlusion = 0.3, floor = false,
  shape.group { turn = { 90, 0, 0 },
    shape.cylinder { radius = 0.62, height = 0.12, sides = 16, color = palette.brass },
    shape.cylinder { at = { 0, 0.06, 0 }, radius = 0.54, height = 0.08, sides = 16, color = parts.enamel },
    shape.radial { count = 12, shape.box { at = { 0, 0.145, 0.44 }, size = { 0.04, 0.02, 0.1 }, color = parts.dark } },
    shape.beam { from = { 0, 0.16, 0 }, to = { 0.2, 0.16, -0.18 }, size = { 0.05, 0.02 }, color = parts.dark },
    shape.beam { from = { 0, 0.17, 0 }, to = { -0.08, 0.17, 0.38 }, size = { 0.035, 0.02 }, color = parts.dark },
  },
  shape.box { at = { 0, 0.72, -0.02 }, size = { 0.1, 0.24, 0.1 }, color = parts.dark },
}
