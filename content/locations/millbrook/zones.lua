return assets {
  town = ZoneData { nameKey = "Town", maxGroundPollution = 100, maxWaterPollution = 100, maxAirPollution = 100 },
}
