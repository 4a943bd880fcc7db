return {
  FindWater = { en = "Water", ru = "Вода" },
  FindWaterToGrow = { en = "Fetch water for the bed.", ru = "Принесите воды для грядки." },
}
