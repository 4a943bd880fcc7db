-- The town's recycling machine, on the square's edge by the road to the Works, with the bin bags that
-- the town has put out beside it, for the player's first sort. Later ones come of the rubbish bags
-- that things left lying about turn into.
local places = require "_places"
local spot = places.recycling_station
local put = gathering.on(scenery.on(require("_plan").height))

return {
  location.object("STATIC_SCENE_130", use "templates/objects/sorting/station" {
    position = { spot.at[1], 0, spot.at[2] }, rotation = { 0, spot.turn, 0 },
  }),
  put("TRASH", 60, "BinBags", { { "rubbish/bin_bags", { spot.at[1] - 2.9, spot.at[2] + 1.6 } } }),
}
