local arrival = require("_places").arrival
local home = require("locations/willow_hollow/_places").from_millbrook
local works = read "locations/works_yard/location"

return LocationData {
  locationID = 2,
  sceneName = "Millbrook",
  sceneDisplayName = "Millbrook",
  mapOffsetYLoading = -440,
  mapOffset = { 6, 0 }, mapRotateY = 90, mapSize = 6, -- On the map, the road from home comes in from below.

  startPosition = { arrival.at[1], 0, arrival.at[2] },
  startRotation = { 0, arrival.turn, 0 },
  transitions = {
    { nextLocation = "locations/willow_hollow/location", position = { home.at[1], 0, home.at[2] }, rotatoin = { 0, home.turn, 0 } },
    { nextLocation = "locations/works_yard/location", position = works.startPosition, rotatoin = works.startRotation },
  },
}
