return {
  GardenBed = { en = "Garden bed", ru = "Грядка" },
  GardenBedDescription = {
    en = "Room for a few plants. Keep it watered.",
    ru = "Место для нескольких растений. Не забывайте поливать.",
  },
  LargeGardenBed = { en = "Large bed", ru = "Большая грядка" },
  LargeGardenBedDescription = {
    en = "Room for a real harvest.",
    ru = "Место для настоящего урожая.",
  },
  Workbench = { en = "Workbench", ru = "Верстак" },
  WorkbenchDescription = {
    en = "Make planks, filters and tools by hand.",
    ru = "Здесь вручную делают доски, фильтры и инструменты.",
  },
  Kiln = { en = "Kiln", ru = "Печь" },
  KilnDescription = {
    en = "Fires bricks and cooks food while it has fuel.",
    ru = "Обжигает кирпич и готовит еду, пока есть топливо.",
  },
  Well = { en = "Well", ru = "Колодец" },
  WellDescription = {
    en = "Slowly fills with water for your beds.",
    ru = "Понемногу набирает воду для грядок.",
  },
  Chest = { en = "Chest", ru = "Сундук" },
  ChestDescription = {
    en = "Keeps what your bag cannot.",
    ru = "Хранит то, что не влезло в сумку.",
  },
  SoilCleaner = { en = "Soil cleaner", ru = "Очиститель почвы" },
  SoilCleanerDescription = {
    en = "Heals the ground while it has fuel.",
    ru = "Лечит землю, пока есть топливо.",
  },
  WaterCleaner = { en = "Water cleaner", ru = "Очиститель воды" },
  WaterCleanerDescription = {
    en = "Clears the water while it has fuel.",
    ru = "Очищает воду, пока есть топливо.",
  },
  AirCleaner = { en = "Air cleaner", ru = "Очиститель воздуха" },
  AirCleanerDescription = {
    en = "Freshens the air while it has fuel.",
    ru = "Освежает воздух, пока есть топливо.",
  },
}
