return {
  Pump = { en = "Pump", ru = "Колонка" },
  CarrotPlant = { en = "Carrots", ru = "Морковь" },
  WheatPlant = { en = "Wheat", ru = "Пшеница" },
  TomatoPlant = { en = "Tomato bush", ru = "Куст томата" },
  PumpkinPlant = { en = "Pumpkin", ru = "Тыква" },
}
