return {
  NoWater = { en = "The bed needs water.", ru = "Грядке нужна вода." },
  Boost = { en = "Speed up", ru = "Ускорить" },
  Plant = { en = "Plant", ru = "Посадить" },
  GardenSeeds = { en = "Seeds", ru = "Семена" },
  GardenPlots = { en = "Plots", ru = "Лунки" },
  GardenWaterHint = { en = "Water comes from the pump", ru = "Воду даёт колонка во дворе" },
  GardenFertilizerHint = { en = "Makes plants grow faster", ru = "Ускоряет рост растений" },
}
