local parts = require "_parts"

return shape.model {
  parts.mound(1.7),
  parts.sack("#3F4654") { at = { -0.2, 0.02, 0.1 }, scale = 1.3, turn = { 0, 0, 6 } },
  parts.sack("#3E78B5") { at = { 0.42, 0.04, -0.1 }, turn = { 0, 70, -22 } },
  parts.sack("#4F7A4A") { at = { -0.15, 0.04, -0.48 }, scale = 0.8, turn = { -30, 0, 10 } },
  parts.can(palette.red) { at = { 0.4, 0.02, 0.52 }, turn = 50 },
}
