-- Where the water comes in: a tank with a valve wheel, and a pipe out to the right.
local parts = require "_parts"

return parts.piece {
  runs = { { { 0, 0 }, { 0.5, 0 } } },
  exits = { { 1, 0 } },
  extra = {
    shape.cylinder { at = { -0.08, 0, 0.16 }, turn = { -90, 0, 0 }, radius = 0.34, height = 0.3, sides = 16, bevel = 0.04, color = palette.iron },
    shape.ring { at = { -0.08, 0, -0.2 }, turn = { 90, 0, 0 }, radius = 0.2, thickness = 0.04, sides = 14, color = palette.brass },
  },
}
