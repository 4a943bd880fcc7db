return LocationData {
  locationID = 1,
  sceneName = "WillowHollow",
  sceneDisplayName = "WillowHollow",

  startPosition = { 0, 0, 0 },
  transitions = { { nextLocation = "locations/millbrook/location", position = { 0, 0, 0 } } },
}
