local parts = require "templates/objects/gather/_parts"

return node "TravelPoint" {
  FastTravel { objectKey = "STATIC_SCENE", pointSpawn = ref "Arrival", interactiveSprite = "ui/hud/map", randiusView = 2.2 },
  model "models/travel/waystone" { inside "Crystal" { ObjectRotation { axis = { 0, 1, 0 }, speed = 50 } } },
  parts.solid(0.5), ground.bare { radius = 1.6 },
  node "Motes" { position = { 0, 2.1, 0 },
    ParticleEmitter { materials = { "materials/spark" }, rate = 3, spread = 70, speed = { 0.2, 0.5 }, flutter = 0.2,
      lifetime = { 1.5, 2.5 }, size = { 0.08, 0.16 }, startColor = "#8FE6FF" },
  },
  -- To one side, so that the stone does not stand between the traveller and the camera.
  node "Arrival" { position = { 2, 0, -0.5 } },
}
