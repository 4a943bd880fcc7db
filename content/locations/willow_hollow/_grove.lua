-- The grove behind the house: an old oak in a glade, and a quarry at the end of the path.

local things = require "_things"

local dry, round, flowers = things.dry, things.round, things.flowers
local grove = things.dressing()

local function pine(x, z, scale)
  return dry.place { round("models/trees/pine", 1.1), at = { x, z }, turn = x * 31, scale = scale }
end

grove.add {
  dry.place { things.square("models/props/fallen_log", 3.4, 0.8), at = { 6.5, 20.8 }, turn = 345 },
  dry.place { round("models/props/stump", 0.5), at = { 13.5, 21 }, turn = 50 },
  dry.place { round("models/props/stump", 0.5), at = { -5.6, 14 }, scale = 0.8 },
  dry.cluster { "models/rocks/rock", at = { 28.5, 23.5 }, radius = 2, count = 5, scale = { 0.5, 1 } },
  dry.cluster { "models/rocks/rock", at = { 21, 22.5 }, radius = 1, count = 3, scale = { 0.4, 0.7 } },
  pine(-4, 26.5, 1.2), pine(-0.5, 31.5, 1.35), pine(13.5, 33, 1.25), pine(20.5, 31.6, 1.1), pine(30.5, 11.5, 1.15),
}

grove.add_trees {
  { "oak", 10.5, 26, 2, 200 }, { "birch", -6, 21, 1.15 }, { "birch", 4.5, 32.5, 1.2 }, { "birch", 24, 12, 1.1 },
  { "birch", 26, 11, 0.85 },
}

grove.add_clean {
  dry.cluster { "models/plants/mushrooms", at = { 8.6, 23.6 }, radius = 0.9, count = 2, scale = { 1.1, 1.6 } },
  dry.place { "models/plants/mushrooms", at = { 14.4, 20.5 }, scale = 1.3 },
  dry.place { "models/plants/mushrooms", at = { -4.8, 14.6 }, turn = 90, scale = 1.2 },
  flowers("lupins", 12.5, 23, 1.3, 4),
  flowers("lupins", 3.6, 19.4, 0.9, 2),
  flowers("daisies", 3, 12.6, 1, 2),
  flowers("buttercups", 17, 15.6, 1, 2),
  flowers("poppies", 21, 16, 1, 2),
  things.butterfly(11, 22),
}

grove.add_dirty {
  things.weeds(11, 22, 13, 32),
  things.crow(10.5, 26, 12),
}

return grove
