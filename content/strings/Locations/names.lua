return {
  Bunker = { en = "Bunker", ru = "Бункер" },
  WillowHollow = { en = "Willow Hollow", ru = "Ивовая лощина" },
  Millbrook = { en = "Millbrook", ru = "Миллбрук" },
  -- The Works, upriver from Millbrook.
  WorksYard = { en = "The Works", ru = "Завод" },
  WorksHall = { en = "The Works' Hall", ru = "Цех завода" },
}
