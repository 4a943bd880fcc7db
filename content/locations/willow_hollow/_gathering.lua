-- What there is to clear and to gather when the player first comes. The rubbish alone turns the yard
-- and the grove green; the pond needs its water cleaned too.

local places = require "_places"
local dry = require("_things").dry

local put, spots = gathering.on(dry), places.spots
local GROWN = 2

--- Entries for `put`: the kinds in turn, on the spots in turn.
local function spread(on, folder, kinds, stage)
  return shape.each(#kinds, function(i) return { folder .. kinds[i], on[i], stage = stage } end)
end

return {
  put("TRASH", 0, "YardRubbish", spread(spots.yard_rubbish, "rubbish/",
    { "bags", "litter", "tyres", "washer", "bags", "pallets", "litter", "bags", "tyres", "litter" })),
  put("TRASH", 20, "PondRubbish", spread(spots.pond_rubbish, "rubbish/",
    { "drums", "litter", "drums", "bags", "tyres", "washer", "bags", "litter" })),
  put("TRASH", 40, "GroveRubbish", spread(spots.grove_rubbish, "rubbish/",
    { "bags", "pallets", "litter", "washer", "tyres", "bags", "drums", "pallets", "litter" })),

  put("GROW", 0, "YardTree", spread(spots.yard_trees, "trees/", { "dead_birch", "dead_oak" })),
  put("GROW", 10, "GroveTree", {
    { "trees/pine", spots.grove_trees[1], stage = GROWN }, { "trees/dead_oak", spots.grove_trees[2] },
    { "trees/pine", spots.grove_trees[3], stage = GROWN }, { "trees/pine", spots.grove_trees[5], stage = GROWN },
    { "trees/dead_birch", spots.grove_trees[7] }, { "trees/pine", spots.grove_trees[8], stage = GROWN },
    { "trees/dead_pine", spots.grove_trees[9] },
  }),
  put("GROW", 30, "Bush", spread(spots.pond_bushes, "", { "berry_bush", "berry_bush", "berry_bush", "berry_bush" }, GROWN)),
  put("STATIC_DESTRUCTION", 0, "Stone", spread(spots.grove_stones, "stones/", { "boulder", "boulder", "ember", "boulder", "boulder" })),
  put("STATIC_DESTRUCTION", 10, "YardStone", spread(spots.yard_stones, "stones/", { "boulder", "boulder" })),

  put("STATIC_SCENE", 21, "Skip", { { "skip", places.skip.at, turn = places.skip.turn } }),
  location.object("STATIC_SCENE_20", dry.place {
    use "templates/objects/gather/mini_cleaner" { MiniClearObject { zone = ref "Yard" } }, at = places.cleaner.at, turn = places.cleaner.turn,
  }),
}
