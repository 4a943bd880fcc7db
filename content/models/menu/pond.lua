local land = require "_land"

return shape.model { occlusion = 0, shadows = false,
  shape.water { from = { -11, -6 }, to = { 4, 6 }, step = 0.5, height = land.height, level = land.water_level, depth = 0.9 },
}
