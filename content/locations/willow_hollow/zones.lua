return assets {
  yard = ZoneData { nameKey = "Yard", maxGroundPollution = 100, maxAirPollution = 100 },
  pond = ZoneData { nameKey = "Pond", maxGroundPollution = 100, maxWaterPollution = 100, maxAirPollution = 100 },
  grove = ZoneData { nameKey = "Grove", maxGroundPollution = 100, maxAirPollution = 100 },
}
