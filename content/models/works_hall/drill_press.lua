-- A pillar drill: a heavy foot, a round column, the head with its motor at the top, and a table
-- part way up. It faces +Z.

local parts = require "models/bunker/_parts"
local TEAL = "#3F7F7B"

return shape.model { occlusion = 0.6,
  shape.box { on = { 0, 0, -0.1 }, size = { 0.7, 0.14, 0.9 }, bevel = 0.04, color = parts.dark },
  shape.cylinder { at = { 0, 0.14, -0.3 }, radius = 0.08, height = 1.9, sides = 8, color = palette.steel },
  shape.box { at = { 0, 0.9, 0 }, size = { 0.5, 0.06, 0.5 }, bevel = 0.02, color = palette.iron },
  shape.box { at = { 0, 0.86, -0.22 }, size = { 0.22, 0.16, 0.22 }, color = TEAL },
  shape.box { at = { 0, 1.82, -0.12 }, size = { 0.42, 0.36, 0.62 }, bevel = 0.08, color = TEAL },
  shape.cylinder { at = { 0, 1.96, -0.4 }, radius = 0.16, height = 0.3, sides = 10, color = palette.brass },
  shape.cylinder { at = { 0, 1.4, 0.1 }, radius = 0.04, height = 0.28, sides = 6, color = palette.steel },
  shape.group { at = { 0.24, 1.78, 0 }, turn = { 0, 0, 90 },
    shape.radial { count = 3, shape.beam { from = { 0, 0, 0 }, to = { 0, 0, 0.3 }, size = 0.03, color = palette.iron } },
  },
  shape.ball { at = { 0.24, 1.78, 0.3 }, size = 0.06, sides = 6, color = palette.red },
}
