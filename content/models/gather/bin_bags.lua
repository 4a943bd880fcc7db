-- Black bin bags, tied and put out, waiting for a recycling machine.
local parts = require "_parts"

return shape.model {
  parts.sack(palette.black) { at = { -0.25, 0, 0.1 }, scale = 1.15, turn = { 0, 20, 5 } },
  parts.sack("#3F4654") { at = { 0.35, 0, -0.05 }, turn = { 0, 75, -12 } },
  parts.sack(palette.black) { at = { 0.02, 0, -0.45 }, scale = 0.85, turn = { -18, 140, 8 } },
}
