local land = require "locations/willow_hollow/_land"

local CELLS = 80

--- From -1..1 to the world: cells are about 1 wide where people walk, and wider on the rim.
local function spread(share)
  return land.half_size * (0.84 * share + 0.16 * share ^ 7)
end

--- Draws the corners near the edge of a path towards it, which makes that edge crisp.
local function warp(u, v)
  local x, z = spread(u), spread(v)
  if math.max(math.abs(u), math.abs(v)) > 0.99 then return x, z end
  local NUDGE = 0.05
  local distance = land.from_path(x, z)
  local off_edge = distance - land.path_half_width
  local pull = off_edge * 0.7 * curve.ease(1.25, 0.4, math.abs(off_edge)) / NUDGE
  return x - pull * (land.from_path(x + NUDGE, z) - distance), z - pull * (land.from_path(x, z + NUDGE) - distance)
end

return shape.model { occlusion = 0, shadows = false,
  shape.ground { from = { -1, -1 }, to = { 1, 1 }, step = 2 / CELLS, warp = warp, height = land.height, color = land.color },
}
