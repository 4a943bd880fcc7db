return {
  NatureAlive = { en = "Nature is recovering", ru = "Природа оживает" },
  NatureFight = { en = "Nature is holding on", ru = "Природа борется" },
  NatureDied = { en = "Nature is dying", ru = "Природа гибнет" },

  OutOfEnergy = { en = "Out of energy", ru = "Нет сил" },
  AddEnergyAfter = { en = "in {0}", ru = "через {0}" },
  EnergyBuy = { en = "Buy", ru = "Купить" },
  EnergyEat = { en = "Eat", ru = "Съесть" },

  Shop = { en = "Shop", ru = "Магазин" },
  ShopHint = {
    en = "A ticket takes you to any travel point you have found.",
    ru = "Билет доставит к любой открытой остановке.",
  },
  NoCrystals = { en = "You don't have enough crystals.", ru = "Не хватает кристаллов." },

  TimeShift = { en = "Back in time", ru = "Назад во времени" },
  TimeShiftFailure = { en = "The time machine is failing!", ru = "Машина времени неисправна!" },
  PowerFailure = { en = "Power failure", ru = "Сбой питания" },
  AutomationFailure = { en = "Automatic control lost", ru = "Отказ автоматики" },
  EmergencyShutdown = { en = "Emergency shutdown", ru = "Аварийное прекращение работы" },
}
