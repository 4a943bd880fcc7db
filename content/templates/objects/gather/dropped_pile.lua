return node "DroppedPile" {
  InteractivePlayerDirt { data = "objects/dropped_pile", objectKey = "TRASH", uiBarOffset = 1,
    onTrash = { call("Fresh", "SetActive", false), call("Spoilt", "SetActive", true) } },
  BuildCollider { size = { 1.2, 0.6, 1.2 }, isAddToGrid = false },
  SphereCollider { radius = 0.4, isTrigger = true },
  GrassCollider { radius = 1 },
  model "models/gather/bundle" { name = "Fresh" },
  model "models/gather/bags" { name = "Spoilt", active = false, scale = { 0.7, 0.7, 0.7 } },
}
