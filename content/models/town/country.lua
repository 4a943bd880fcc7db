-- The hills round Millbrook. They dip under its tiles, which hides the seam.

local plan = require "locations/millbrook/_plan"
local lawn = require("models/tiles/_parts").lawn

local function height(x, z) return plan.beyond_tiles(x, z) < 0 and -4 or plan.height(x, z) - 0.03 end

local function color(x, z)
  local patches = chance.noise(x, z, 14) * curve.ease(0, 10, plan.beyond_tiles(x, z))
  return palette.mix(lawn, patches > 0 and "#B4CF5C" or palette.grass_dark, math.abs(patches))
end

return shape.model { occlusion = 0, shadows = false,
  shape.ground { from = { -114, -114 }, to = { 114, 114 }, step = 6, height = height, color = color },
}
