-- The plan of Millbrook. X is east and Z north, and all of the town is level at y = 0.

local plan = { tile_size = 4, brook = { x = 16, from = -22, to = 22, level = -0.55 } }

--- A letter for each tile, with north at the top and the origin in the middle: "." is lawn, "#" cobbles,
--- "=" a lane and "~" the brook.
plan.tiles = {
  "...............",
  "...............",
  "...........~...",
  "...........~...",
  ".........##~...",
  ".....######~...",
  "...########~...",
  "===########~===",
  "...#######.~...",
  ".......#...~...",
  ".......#...~...",
  ".......#...~...",
  "...........~...",
  "...............",
  "...............",
}

plan.half_size = #plan.tiles * plan.tile_size / 2

--- The letter of the tile under a point, or nil beyond them.
function plan.tile_at(x, z)
  local row = plan.tiles[math.ceil((plan.half_size - z) / plan.tile_size)]
  local column = math.ceil((x + plan.half_size) / plan.tile_size)
  return row and column >= 1 and column <= #row and row:sub(column, column) or nil
end

--- How far outside the tiles a point is; negative on them.
function plan.beyond_tiles(x, z) return math.max(math.abs(x), math.abs(z)) - plan.half_size end

--- Hills rise from the edge of the tiles, and part for the road.
function plan.height(x, z)
  local beyond = plan.beyond_tiles(x, z)
  local hills = curve.ease(0, 16, beyond) * (2.6 + 1.4 * chance.noise(x, z, 21)) + curve.ease(14, 60, beyond) * (5 + 5 * chance.noise(x + 90, z, 33))
  return hills * math.max(curve.ease(6, 22, math.abs(z)), curve.ease(-54, -84, x), curve.ease(96, 114, x))
end

--- The edge of where people can walk: fences in three stretches, and the quarry's cliff.
plan.edge = {
  south = { { -26, -2.7 }, { -26, -12 }, { -19, -18 }, { -4, -21 }, { 8, -21 }, { 13.6, -22.4 } },
  east = { { 18.4, -22.4 }, { 25, -18 }, { 28, -10 }, { 28, -2.2 } },
  quarry = { { 28, 2.2 }, { 28.6, 8 }, { 28, 15 }, { 24, 20 }, { 18, 22 }, { 13, 22 } },
  north = { { 13, 22 }, { 4, 21.5 }, { -10, 21 }, { -21, 18 }, { -26, 11 }, { -26, 2.7 } },
}

return plan
