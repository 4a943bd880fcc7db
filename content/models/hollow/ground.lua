local land = require "locations/willow_hollow/_land"

local CELLS = 80
local NUDGE = 0.05 -- The step by which the way to the nearest path is felt out.

--- From -1..1 to the world: cells are about 1 wide where people walk, and wider on the rim.
local function spread(share)
  return land.half_size * (0.84 * share + 0.16 * share ^ 7)
end

--- Draws the corners on either side of a path's edge up to it, which makes that edge crisp.
local function warp(u, v)
  local x, z = spread(u), spread(v)
  if math.max(math.abs(u), math.abs(v)) > 0.9 then return x, z end
  local distance = land.from_path(x, z)
  local off_edge = distance - land.path_half_width
  local wanted = 0.15 * off_edge + (off_edge > 0 and 0.12 or -0.12)
  local pull = (off_edge - wanted) * curve.ease(2.4, 1.1, math.abs(off_edge)) / NUDGE
  return x - pull * (land.from_path(x + NUDGE, z) - distance), z - pull * (land.from_path(x, z + NUDGE) - distance)
end

return shape.model { occlusion = 0, shadows = false,
  shape.ground { from = { -1, -1 }, to = { 1, 1 }, step = 2 / CELLS, warp = warp, height = land.height, color = land.color },
}
