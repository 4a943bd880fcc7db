return assets {
  riverside = ZoneData { nameKey = "Riverside", maxGroundPollution = 100, maxWaterPollution = 100, maxAirPollution = 100 },
}
