local trees = require "models/trees/_parts"

return shape.model { sway = 0.5,
  shape.blob { size = { 0.7, 0.2, 0.7 }, detail = 1, color = palette.soil },
  shape.cylinder { radius = 0.05, height = 0.5, sides = 5, color = palette.bark },
  trees.tiers { count = 3, bottom = 0.3, top = 1.25, radius = 0.42, sides = 7 },
}
