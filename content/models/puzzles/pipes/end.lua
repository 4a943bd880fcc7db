-- Where the water has to go: a pipe in from the left, and a basin that it pours into.
local parts = require "_parts"

return parts.piece {
  runs = { { { -0.5, 0 }, { 0, 0 } } },
  exits = { { -1, 0 } },
  extra = {
    shape.cylinder { at = { 0.08, 0, 0.16 }, turn = { -90, 0, 0 }, radius = 0.34, height = 0.3, sides = 16, bevel = 0.04, color = palette.iron },
    shape.cylinder { at = { 0.08, 0, -0.14 }, turn = { -90, 0, 0 }, radius = 0.24, height = 0.04, sides = 16, color = palette.brass },
  },
}
