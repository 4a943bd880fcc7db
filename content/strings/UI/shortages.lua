return {
  ShortOfMaterials = { en = "Not enough", ru = "Не хватает" },
  ShortOfSeeds = { en = "No seeds", ru = "Нет семян" },
}
