-- The coarse country round the Works. It dips under the ground proper, which hides the seam.

local land = require "locations/works_yard/_land"

local function height(x, z)
  local within = land.half_size - math.max(math.abs(x), math.abs(z))
  return land.height(x, z) - (within > 0 and 4 or 0)
end

return shape.model { occlusion = 0, shadows = false,
  shape.ground { from = { -128, -128 }, to = { 128, 128 }, step = 8, height = height, color = land.color },
}
