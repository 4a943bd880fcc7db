local land = require "locations/willow_hollow/_land"

local CELLS = 50
local NUDGE = 0.2
--- Corners this near to a path become part of it, so that no cell reaches across it from the grass.
local MARGIN = 0.55

--- From -1..1 to the world: cells are about 1.6 wide where people walk, and wider on the rim.
local function spread(share)
  return land.half_size * (0.84 * share + 0.16 * share ^ 7)
end

--- How fast the nearest path recedes in the direction of a nudge.
local function slope(x, z, dx, dz)
  return (land.from_path(x + dx, z + dz) - land.from_path(x - dx, z - dz)) / (2 * NUDGE)
end

--- Draws the corners on either side of a path's edge up to it, which makes that edge crisp.
local function warp(u, v)
  local x, z = spread(u), spread(v)
  if math.max(math.abs(u), math.abs(v)) > 0.9 then return x, z end
  local off_edge = land.from_path(x, z) - land.path_half_width
  local side = off_edge - MARGIN
  local wanted = 0.12 * side + (side > 0 and 0.12 or -0.12)
  local pull = (off_edge - wanted) * curve.ease(2.6, 1.2, math.abs(side))
  return x - pull * slope(x, z, NUDGE, 0), z - pull * slope(x, z, 0, NUDGE)
end

return shape.model { occlusion = 0, shadows = false,
  shape.ground { from = { -1, -1 }, to = { 1, 1 }, step = 2 / CELLS, warp = warp, height = land.height, color = land.color },
}
