local land = require "_land"
local places = require "_places"

local millbrook = read "locations/millbrook/location"

return LocationData {
  locationID = 1,
  sceneName = "WillowHollow",
  sceneDisplayName = "WillowHollow",
  mapOffset = { 9.5, 4 }, mapSize = 7.5,

  startPosition = land.position(places.arrival.at),
  startRotation = { 0, places.arrival.turn, 0 },
  transitions = {
    { nextLocation = "locations/millbrook/location", position = millbrook.startPosition, rotatoin = millbrook.startRotation },
  },
}
