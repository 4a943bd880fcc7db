return node "Well" {
  MiningObject { data = "objects/well", objectKey = "BUILD_PLAYER", uiBarOffset = 2.8 },
  model "models/mining/well",
  building.footprint { cells = { 3, 3 }, solid = { 1.7, 2.2, 1.7 } },
}
