local land = require "locations/willow_hollow/_land"

local REACH = 11
local x, z = table.unpack(land.pond)

return shape.model { occlusion = 0, shadows = false,
  shape.water { from = { x - REACH, z - REACH }, to = { x + REACH, z + REACH }, step = 0.8,
    height = land.height, level = land.water_level, depth = 0.85 },
}
