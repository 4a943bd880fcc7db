return {
  NoWater = { en = "There is no water to pour.", ru = "Нечем полить: нет воды." },
  Boost = { en = "Speed up", ru = "Ускорить" },
  Plant = { en = "Plant", ru = "Посадить" },
  GardenSeeds = { en = "Seeds", ru = "Семена" },
  GardenPlots = { en = "Plots", ru = "Лунки" },
  GardenWaterHint = { en = "Water comes from the pump", ru = "Воду даёт колонка во дворе" },
  GardenFertilizerHint = { en = "Makes plants grow faster", ru = "Ускоряет рост растений" },
}
