local parts = require "templates/objects/gather/_parts"

return node "Pump" {
  ExtractionObject { data = "objects/pump", objectKey = "STATIC_SCENE", uiBarOffset = 1.7, randiusView = 2.5,
    onYield = { call("Gush", "Play"), call("Voice", "Play") } },
  BuildCollider { size = { 0.9, 1.6, 1.8 } },
  model "models/garden/pump" { ground.bare { radius = 1 } },
  parts.solid(0.6),
  parts.burst("Gush", 0.92, { burst = 24, boxSize = { 0.06, 0.06, 0.06 }, spread = 180, speed = { 0.1, 0.6 }, gravity = 5,
    lifetime = { 0.25, 0.5 }, size = { 0.07, 0.13 }, startColor = "#7FD8F2" }) { position = { 0, 0.92, 0.36 } },
  parts.voice("Voice", "sounds/garden/pour"),
}
