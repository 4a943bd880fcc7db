return {
  Energy = { en = "Energy", ru = "Энергия" },
  MaxEnergy = { en = "Max energy", ru = "Запас энергии" },
  ItemUse = { en = "Eat", ru = "Съесть" },
  ItemEquip = { en = "Equip", ru = "Взять с собой" },
  ItemTakeOff = { en = "Take off", ru = "Убрать" },
  ItemTake = { en = "Take", ru = "Забрать" },
  ItemAdd = { en = "Put in", ru = "Положить" },
  ItemSplit = { en = "Split", ru = "Разделить" },
  ItemGive = { en = "Give", ru = "Отдать" },

  Fuel = { en = "Fuel", ru = "Топливо" },
  Fertilizer = { en = "Fertilizer", ru = "Удобрение" },
  NothingSuitable = { en = "Your bag holds nothing suitable.", ru = "В сумке нет ничего подходящего." },
  FindResources = { en = "Find", ru = "Найти" },

  BagTab = { en = "Bag", ru = "Сумка" },
  InventoryTitle = { en = "Inventory", ru = "Инвентарь" },
  QuestItemsTitle = { en = "Quest Items", ru = "Предметы заданий" },
  QuestItemsTab = { en = "For quests", ru = "Для заданий" },
  MoreCells = { en = "More room", ru = "Больше места" },
  NoInventorySpace = { en = "There is no room in your bag.", ru = "В сумке нет места." },

  Upgrade = { en = "Upgrade", ru = "Улучшить" },
  UpgradeTitle = { en = "Upgrade", ru = "Улучшение" },
  UpgradeCost = { en = "You will need", ru = "Понадобится" },
}
