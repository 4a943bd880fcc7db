local land = require "_land"

local function color(x, z)
  local patches = 0.5 + 0.4 * chance.noise(x, z, 5) + 0.3 * chance.noise(x, z, 13)
  return palette.mix("#5E5440", "#94835A", math.max(0, math.min(1, patches)))
end

--- Fine near the camera, and coarse towards the haze.
local function fan(across, away)
  local distance = 6 * math.exp(3.5 * away)
  return across * (1.1 * distance + 8), distance - 22
end

return shape.model { occlusion = 0, shadows = false,
  shape.ground { from = { -1, 0 }, to = { 1, 1 }, step = 1 / 36, warp = fan, height = land.height, color = color, material = "lit" },
}
