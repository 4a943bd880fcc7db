return {
  GardenShovel = { en = "Dig", ru = "Копать" },
  GardenSeed = { en = "Sow", ru = "Сеять" },
  GardenWater = { en = "Water", ru = "Полить" },
  GardenRemove = { en = "Remove", ru = "Убрать" },
  GardenLook = { en = "Look", ru = "Смотреть" },
  GardenRemovePlot = { en = "Remove", ru = "Убрать" },
  NoSeed = { en = "You have no seeds of this crop.", ru = "У вас нет семян этой культуры." },
  NoFertilizer = { en = "You have no fertilizer of this kind.", ru = "У вас нет такого удобрения." },
  NeedUpgradeGarden = {
    en = "There is no room for another plot. Raise the farm's level to dig more.",
    ru = "Для новой лунки нет места. Поднимите уровень фермы, чтобы копать ещё.",
  },
}
