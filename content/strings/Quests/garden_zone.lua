return {
  FindSeed = { en = "Seeds", ru = "Семена" },
  FindSeedToCraft = { en = "Find seeds to sow in the garden.", ru = "Найдите семена для посева в огороде." },
  FindFertilizer = { en = "Fertilizer", ru = "Удобрение" },
  FindFertilizerToCraft = { en = "Find fertilizer for the garden.", ru = "Найдите удобрение для огорода." },
}
