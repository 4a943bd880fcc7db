return ObjectData {
  id = 18,
  nameBuild = "AirCleaner",
  descriptionBuild = "AirCleanerDescription",
  icon = "icons/objects/air_cleaner",
  actionIcon = "icons/objects/air_cleaner",

  canBuild = true,
  useFoundation = true,
  priceBuild = 200,
  buildResurces = goods.list { plank = 4, brick = 2, filter = 2 },
  timeBuild = 5,
  countBuildOnLevelFarms = { { levelFarm = 0, count = 2 } },
  priceBuySlot = 5,
  priceBuySlotFactor = 2,

  isDirtOrClearObject = true,
  useFuel = true,
  airPollutionPerMinute = 20,
}
