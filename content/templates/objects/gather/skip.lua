return node "Skip" {
  ExtractionObject { data = "objects/skip", objectKey = "STATIC_SCENE", uiBarOffset = 1.7 },
  BuildCollider { size = { 1.9, 1.2, 1.3 } },
  model "models/gather/skip", ground.bare { radius = 1 },
  node "Solid" { layer = layers.ignore_rays,
    BoxCollider { size = { 1.8, 2, 1.2 }, center = { 0, 0.8, 0 } },
    NavObstacle { shape = "Box", size = { 1.8, 2, 1.2 } },
  },
}
