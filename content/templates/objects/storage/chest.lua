return node "Chest" {
  Container { data = "objects/chest", objectKey = "BUILD_PLAYER", uiBarOffset = 1 },
  model "models/storage/chest",
  building.footprint { cells = { 1, 1 }, solid = { 0.85, 0.7, 0.6 } },
}
