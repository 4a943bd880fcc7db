return {
  Build = { en = "Build:", ru = "Построить:" },
  FindResourcesToBuild = { en = "Find what the building needs.", ru = "Найдите всё нужное для стройки." },
  FindFuel = { en = "Fuel", ru = "Топливо" },
  FindFuelToCraft = { en = "Find something to burn.", ru = "Найдите, чем топить." },
}
