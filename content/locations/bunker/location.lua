local start = require("_places").Start

return LocationData {
  locationID = 0,
  sceneName = "1_0_BunkerScene_v2_Future",
  sceneDisplayName = "Bunker",
  resetTime = true,
  mapOffsetYLoading = 440,
  mapOffset = { 0, 8 }, mapSize = 2,

  startPosition = start.position,
  startRotation = start.rotation,
  transitions = {
    { nextLocation = "locations/willow_hollow/location", position = read("locations/willow_hollow/location").startPosition,
      rotatoin = read("locations/willow_hollow/location").startRotation },
  },
}
