return ObjectData {
  id = 17,
  nameBuild = "WaterCleaner",
  descriptionBuild = "WaterCleanerDescription",
  icon = "icons/objects/water_cleaner",
  actionIcon = "icons/objects/water_cleaner",

  canBuild = true,
  useFoundation = true,
  priceBuild = 120,
  buildResurces = goods.list { plank = 4, stone = 4, filter = 1 },
  timeBuild = 5,
  countBuildOnLevelFarms = { { levelFarm = 0, count = 2 } },
  priceBuySlot = 5,
  priceBuySlotFactor = 2,

  isDirtOrClearObject = true,
  useFuel = true,
  waterPollutionPerMinute = 25,
}
