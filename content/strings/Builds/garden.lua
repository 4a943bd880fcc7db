return {
  Pump = { en = "Pump", ru = "Колонка" },
  GardenPlot = { en = "Garden plot", ru = "Огородик" },
  GardenPlotDescription = {
    en = "Four cells of tilled earth, each for one plant. Dig, sow and water from the garden menu.",
    ru = "Четыре лунки вскопанной земли, по растению в каждой. Копайте, сейте и поливайте в меню огорода.",
  },
  CarrotPlant = { en = "Carrots", ru = "Морковь" },
  WheatPlant = { en = "Wheat", ru = "Пшеница" },
  TomatoPlant = { en = "Tomato bush", ru = "Куст томата" },
  PumpkinPlant = { en = "Pumpkin", ru = "Тыква" },
}
