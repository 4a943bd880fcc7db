-- Not built yet: this place is only a floor.
return location.scene "1_0_BunkerScene_v2_Future" { data = "locations/bunker/location",
  Environment { sky = "materials/sky" },
  node "Sun" { rotation = { 50, -30, 0 }, Light {} },
  node "Floor" { layer = layers.ground, BoxCollider { size = { 60, 1, 60 }, center = { 0, -0.5, 0 } } },
  model "models/trees/oak" { position = { -3, 0, 6 } },
  location.exit "Exit" { to = "locations/willow_hollow/location", position = { 0, 0, 12 }, size = { 4, 4, 1 } },
}
