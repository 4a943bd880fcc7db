-- The Works' recycling machine, in the yard among the rubbish that the factory left behind, with bin
-- bags beside it that nobody took away.
local land = require "_land"
local spot = require("_places").recycling_station
local put = gathering.on(scenery.on(land.height))

--- A point beside the machine: `side` units to its right and `ahead` in front of it.
local function beside(side, ahead)
  local yaw = math.rad(spot.turn)
  return { spot.at[1] + side * math.cos(yaw) + ahead * math.sin(yaw), spot.at[2] - side * math.sin(yaw) + ahead * math.cos(yaw) }
end

return {
  location.object("STATIC_SCENE_10", use "templates/objects/sorting/station" {
    position = { spot.at[1], 0, spot.at[2] }, rotation = { 0, spot.turn, 0 },
  }),
  put("TRASH", 60, "BinBags", { { "rubbish/bin_bags", beside(-2.9, 1.6) }, { "rubbish/bin_bags", beside(2.9, 1.4) } }),
}
