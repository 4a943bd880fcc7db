-- The coarse country round the hollow. It dips under the ground proper, which hides the seam.

local land = require "locations/willow_hollow/_land"

local function height(x, z)
  local within = land.half_size - math.max(math.abs(x), math.abs(z))
  return land.height(x, z) - (within > 0 and 4 or 0)
end

return shape.model { occlusion = 0, shadows = false,
  shape.ground { from = { -120, -120 }, to = { 120, 120 }, step = 8, height = height, color = land.color },
}
