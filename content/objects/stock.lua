return ObjectData {
  id = 21,
  nameBuild = "Stock",
  descriptionBuild = "StockDescription",
  icon = "icons/objects/stock",
  actionIcon = "icons/objects/stock",

  isStorage = true,
  isStock = true,
  itemTypes = { "Resources", "Food" },
  startCountOnStock = 50,
  stepCountOnStock = 50,
  upgrades = {
    goods.list { wood = 4, stone = 2 },
    goods.list { plank = 10, brick = 4 },
    goods.list { brick = 10, ingot = 3 },
  },
}
