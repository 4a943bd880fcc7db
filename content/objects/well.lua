return ObjectData {
  id = 14,
  nameBuild = "Well",
  descriptionBuild = "WellDescription",
  icon = "icons/objects/well",
  actionIcon = "icons/objects/well",

  canBuild = true,
  useFoundation = true,
  priceBuild = 100,
  buildResurces = goods.list { stone = 6, plank = 2 },
  timeBuild = 4,
  countBuildOnLevelFarms = { { levelFarm = 0, count = 1 } },
  priceBuySlot = 5,
  priceBuySlotFactor = 2,

  isMining = true,
  minigResurces = goods.list { water = 2 },
  timeMiningPerSecond = 15,
  maxSlotsMining = 3,
  upgrades = { goods.list { brick = 4, filter = 1 } },
  countsInSlotOnMinig = { 20, 40 },
}
