-- The ground of the Works' yard, with cells about 1 wide where people walk and wider on the rim.

local land = require "locations/works_yard/_land"

local CELLS = 72

local function spread(share) return land.half_size * (0.84 * share + 0.16 * share ^ 7) end

return shape.model { occlusion = 0, shadows = false,
  shape.ground { from = { -1, -1 }, to = { 1, 1 }, step = 2 / CELLS, warp = function(u, v) return spread(u), spread(v) end,
    height = land.height, color = land.color },
}
