return node "LocationManager" {
  LocationManager {
    dontDestroyOnLoad = true,
    allLocation = { "locations/bunker/location" },
    startLocation = "locations/bunker/location",
  },
}
