-- The town's recycling machine, on the square's edge by the road to the Works, for the rubbish of the
-- town and of what the player drops and leaves.
local spot = require("_places").recycling_station

return location.object("STATIC_SCENE_130", use "templates/objects/sorting/station" {
  position = { spot.at[1], 0, spot.at[2] }, rotation = { 0, spot.turn, 0 },
})
