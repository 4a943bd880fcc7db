-- The yard: the house, and the level ground in front of it where the farm will be.

local land = require "_land"
local places = require "_places"
local things = require "_things"

local dry, round, square, flowers, weeds = things.dry, things.round, things.square, things.flowers, things.weeds
local yard = things.dressing()

local house = model "models/buildings/cottage" { name = "House",
  node "Walls" { BoxCollider { size = { 4.5, 4.6, 4.3 }, center = { 0, 2.3, 0 } } },
  node "Wing" { BoxCollider { size = { 2.8, 3.4, 3.3 }, center = { -3.1, 1.7, -0.35 } } },
  node "Steps" { layer = layers.ground, position = { -0.95, 0, 2.5 }, rotation = { 18, 0, 0 }, BoxCollider { size = { 1.6, 0.36, 1.6 } } },
  node "Footing" { position = { -1, 0, 0.4 }, ground.bare { size = { 8, 6 } } },
  inside "ChimneyTop" { use "templates/effects/chimney_smoke" },
}

--- Old paving, where the time machine sets a traveller down.
local function stone_circle(at)
  local STONES, RADIUS = 11, 1.75
  local stones = {}
  for i = 1, STONES do
    local degrees = 360 * i / STONES
    local offset = curve.around(degrees, RADIUS)
    stones[i] = dry.place { "models/rocks/paving_stone", at = { at[1] + offset[1], at[2] + offset[3] }, turn = degrees }
  end
  return stones
end

--- A stretch of the fence between the yard and the grove.
local function back_fence(from_x, to_x)
  local line = { { from_x, places.yard_zone_north - 0.1 }, { to_x, places.yard_zone_north - 0.1 } }
  yard.add { dry.fence(line), dry.wall(line) }
end

back_fence(0.6, 16.6)
back_fence(20, 33)

yard.add {
  dry.place { house, at = places.house.at, turn = places.house.turn, scale = 1.25 },
  dry.place { square("models/props/bench", 1.5, 0.6), at = { 5.7, 0.7 }, turn = 180 },
  dry.place { round("models/props/barrel", 0.42), at = { 10.4, 1.8 } },
  dry.place { square("models/props/crate", 0.7, 0.7), at = { 11.4, 1.8 }, turn = 12 },
  dry.place { square("models/props/log_pile", 1.4, 1), at = { 3.5, 4.4 }, turn = 270, scale = 1.2 },
  dry.place { square("models/props/cart", 1.5, 2), at = { 27.5, -17.5 }, turn = 310 },
  dry.place { round("models/farm/scarecrow", 0.2), at = { 20.5, 2.2 }, turn = 200 },
  dry.place { round("models/farm/haystack", 0.95), at = { 28.5, 4.5 }, scale = 1.15 },
  dry.place { round("models/farm/haystack", 0.95), at = { 26.2, 5.8 }, turn = 70, scale = 0.85 },
  dry.place { round("models/props/signpost", 0.15), at = { 9.6, -10 }, turn = 15 },
  dry.place { round("models/props/beehive", 0.45), at = { 29.6, -4.6 }, turn = 260 },
  dry.place { round("models/props/beehive", 0.45), at = { 29.8, -2.9 }, turn = 280 },
  dry.along { "models/rocks/paving_stone", line = land.paths.door, step = 1.05, spread = 0.3, scale = { 0.8, 1.15 },
    where = function(x, z) return land.from_area(places.arrival, x, z) > 0.4 end },
  stone_circle(places.arrival.at),
  dry.cluster { "models/rocks/rock", at = { 14, -26 }, radius = 1.2, count = 3 },
  dry.cluster { "models/rocks/rock", at = { 18, -14.6 }, radius = 0.6, count = 2, scale = { 0.5, 0.8 } },
}

yard.add_reviving("Washing", { "models/props/washing_line", at = { 0.6, 6 }, turn = 25 })

yard.add_trees {
  { "oak", 14, 7, 1.35 }, { "birch", 2.6, 7.9, 1.05 }, { "cherry", 22, 6.5, 1.15 }, { "cherry", 30, 0.5, 1 },
  { "cherry", 19, -19.5, 1.05 }, { "oak", 27, -22.5, 1.2 }, { "birch", 0, -27, 1 }, { "birch", 15.5, -27.6, 1.1 },
}

yard.add_clean {
  dry.place { "models/plants/rose_bush", at = { 3.6, 1.9 }, turn = 60, scale = 0.85 },
  dry.place { "models/plants/rose_bush", at = { 13, 1.9 }, scale = 0.85 },
  dry.place { "models/plants/rose_bush", at = { 31, -16.6 }, turn = 140 },
  dry.along { "models/plants/sunflower", line = { { 21.6, 2.2 }, { 25.4, 2 } }, step = 0.9, spread = 0.3, scale = { 0.9, 1.25 } },
  flowers("poppies", 10, -0.6, 0.9, 2),
  flowers("lupins", 4.8, -2, 0.6, 2),
  flowers("daisies", 9.6, -11.2, 0.8, 2),
  flowers("lupins", 4.2, -15.2, 0.8, 2),
  flowers("poppies", 9.6, -17.6, 1, 3),
  flowers("buttercups", 4.8, -13, 1, 3),
  flowers("buttercups", 14.5, -7.6, 1, 2),
  flowers("lupins", 29, -7, 1, 2),
  flowers("daisies", -0.8, -1.6, 0.8, 2),
  flowers("daisies", 3.4, -19.6, 1, 2),
  flowers("poppies", 5, -26.6, 1.3, 3),
  flowers("lupins", 11.6, -27.4, 1, 2),
  flowers("daisies", 24, -26, 1.2, 2),
  flowers("poppies", 27, -15, 0.9, 2),
  things.butterfly(9.6, -16),
  things.butterfly(4.6, -12),
  things.butterfly(27, -5),
}

yard.add_dirty {
  things.sludge(10.6, -18.6, 0.8),
  things.sludge(3, -13, 1.2),
  things.sludge(14, -7, 1),
  things.sludge(-4, -8, 1.4),
  things.sludge(23, -7.5, 1.1),
  weeds(10, -12, 19, 46),
  weeds(3.6, 1.6, 1, 3),
  weeds(13, 1.2, 1, 3),
  things.crow(7, 2, 8.5),
  things.crow(9, 4, 10),
}

return yard
