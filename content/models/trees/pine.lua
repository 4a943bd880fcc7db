local parts = require "_parts"

return shape.model { material = "foliage", sway = 0.4,
  shape.tube { { 0, -0.3, 0 }, { 0.07, 0.8, 0 }, { 0, 2.5, 0 }, radius = { 0.34, 0.16 }, sides = 5, color = palette.bark },
  parts.roots(0.25),
  parts.tiers { count = 5, bottom = 1.2, top = 7, radius = 1.9, sides = 8 },
}
