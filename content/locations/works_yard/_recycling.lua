-- The Works' recycling machine, in the yard among the rubbish that the factory left behind.
local spot = require("_places").recycling_station

return location.object("STATIC_SCENE_10", use "templates/objects/sorting/station" {
  position = { spot.at[1], 0, spot.at[2] }, rotation = { 0, spot.turn, 0 },
})
