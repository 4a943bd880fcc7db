return ObjectData {
  id = 22,
  nameBuild = "Mine",
  descriptionBuild = "MineDescription",
  icon = "icons/ore",
  actionIcon = "icons/ore",
  assetReferencePrefab = "templates/objects/mining/mine",

  isMining = true,
  minigResurces = goods.list { stone = goods.between(1, 2), ore = 1 },
  timeMiningPerSecond = 30,
  minMiningPollutionGround = 0.2,
  minMiningPollutionAir = 0.1,
  startSlotsMining = 2,
  maxSlotsMining = 6,
  upgrades = { goods.list { wood = 6, stone = 4 }, goods.list { plank = 10, ingot = 2 } },
  countsInSlotOnMinig = { 10, 20, 40 },
}
