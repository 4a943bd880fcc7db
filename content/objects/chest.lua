return ObjectData {
  id = 15,
  nameBuild = "Chest",
  descriptionBuild = "ChestDescription",
  icon = "icons/objects/chest",
  actionIcon = "icons/objects/chest",

  canBuild = true,
  useFoundation = true,
  priceBuild = 50,
  buildResurces = goods.list { plank = 4 },
  timeBuild = 3,
  countBuildOnLevelFarms = { { levelFarm = 0, count = 3 } },
  priceBuySlot = 5,
  priceBuySlotFactor = 2,

  isStorage = true,
  maxCountSlotsInInventory = 12,
}
