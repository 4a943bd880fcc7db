return node "LocationManager" {
  LocationManager {
    dontDestroyOnLoad = true,
    allLocation = { "locations/bunker/location", "locations/willow_hollow/location", "locations/millbrook/location" },
    startLocation = "locations/bunker/location",
  },
}
