-- The river below the yard, from the gorge in the east to the one in the west.

local land = require "locations/works_yard/_land"

return shape.model { occlusion = 0, shadows = false,
  shape.water { from = { -112, -56 }, to = { 112, -12 }, step = 1.2, height = land.height, level = land.water_level, depth = 0.9 },
}
