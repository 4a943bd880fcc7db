return LocationData {
  locationID = 2,
  sceneName = "Millbrook",
  sceneDisplayName = "Millbrook",
  mapOffsetYLoading = -440,

  startPosition = { 0, 0, 0 },
  transitions = { { nextLocation = "locations/willow_hollow/location", position = { 0, 0, 0 } } },
}
