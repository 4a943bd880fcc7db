local kinds = require "objects/_kinds"

return kinds.building(1, {
  id = 14,
  nameBuild = "Well",
  descriptionBuild = "WellDescription",
  icon = "icons/objects/well",
  assetReferencePrefab = "templates/objects/mining/well",

  priceBuild = 100,
  buildResurces = goods.list { stone = 6, plank = 2 },
  timeBuild = 4,

  isMining = true,
  minigResurces = goods.list { water = 2 },
  timeMiningPerSecond = 15,
  maxSlotsMining = 3,
  upgrades = { goods.list { brick = 4, filter = 1 } },
  countsInSlotOnMinig = { 20, 40 },
})
