-- Not built yet: this place is only a floor.
return location.scene "WillowHollow" { data = "locations/willow_hollow/location",
  Environment { sky = "materials/sky" },
  node "Sun" { rotation = { 50, -30, 0 }, Light {} },
  node "Floor" { layer = layers.ground, BoxCollider { size = { 60, 1, 60 }, center = { 0, -0.5, 0 } } },
  model "models/trees/oak" { position = { -3, 0, 6 } },
  location.exit "Exit" { to = "locations/millbrook/location", position = { 0, 0, 12 }, size = { 4, 4, 1 } },
  location.zone "Yard" { data = "locations/willow_hollow/zones/yard", from = { -30, -30 }, to = { 30, 30 } },
}
