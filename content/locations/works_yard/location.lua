local places = require "_places"
local town = require("locations/millbrook/_places").from_works
local hall = require("locations/works_hall/_places").entrance

local arrival = places.arrival

return LocationData {
  locationID = 3,
  sceneName = "WorksYard",
  sceneDisplayName = "WorksYard",
  mapOffsetYLoading = -700,
  mapOffset = { 0, 0 }, mapRotateY = 45, mapSize = 3, -- On the map, the road from town comes in from below on the left.

  startPosition = { arrival.at[1], 0, arrival.at[2] },
  startRotation = { 0, arrival.turn, 0 },
  transitions = {
    { nextLocation = "locations/millbrook/location", position = { town.at[1], 0, town.at[2] }, rotatoin = { 0, town.turn, 0 } },
    { nextLocation = "locations/works_hall/location", position = { hall.at[1], 0, hall.at[2] }, rotatoin = { 0, hall.turn, 0 } },
  },
}
