return ObjectData {
  id = 16,
  nameBuild = "SoilCleaner",
  descriptionBuild = "SoilCleanerDescription",
  icon = "icons/objects/soil_cleaner",
  actionIcon = "icons/objects/soil_cleaner",

  canBuild = true,
  useFoundation = true,
  priceBuild = 150,
  buildResurces = goods.list { plank = 4, scrap = 4, filter = 1 },
  timeBuild = 5,
  countBuildOnLevelFarms = { { levelFarm = 0, count = 2 } },
  priceBuySlot = 5,
  priceBuySlotFactor = 2,

  isDirtOrClearObject = true,
  useFuel = true,
  groundPollutionPerMinute = 20,
}
