local home = require("locations/willow_hollow/_places").from_millbrook

return LocationData {
  locationID = 2,
  sceneName = "Millbrook",
  sceneDisplayName = "Millbrook",
  mapOffsetYLoading = -440,

  startPosition = { 0, 0, 0 },
  transitions = {
    { nextLocation = "locations/willow_hollow/location", position = { home.at[1], 0, home.at[2] }, rotatoin = { 0, home.turn, 0 } },
  },
}
