-- Windfall that can be picked up without a tool.
return model "models/props/branches" { name = "Branches",
  InteractiveGameObject { data = "objects/branches", objectKey = "STATIC_DESTRUCTION", uiBarOffset = 0.6 },
  BuildCollider { size = { 0.9, 0.4, 0.9 } },
  Body {},
  SphereCollider { radius = 0.4, isTrigger = true },
}
