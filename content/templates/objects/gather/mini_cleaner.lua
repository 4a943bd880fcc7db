local parts = require "_parts"

return node "MiniCleaner" {
  MiniClearObject { data = "objects/mini_cleaner", objectKey = "STATIC_SCENE", uiBarOffset = 2.3,
    onStart = { call("Lights", "SetActive", true), call("Rotor", "SetEnabled", true), call("CleanAir", "SetActive", true) },
    onFirstStart = { call("Wave", "Play"), call("Voice", "Play") },
  },
  BuildCollider { size = { 1.3, 2, 1.3 } },
  model "models/gather/beacon" {
    inside "Lights" { active = false },
    inside "Rotor" { ObjectRotation { enabled = false, axis = { 0, 1, 0 }, speed = 220 } },
  },
  parts.solid(0.55), ground.bare { radius = 0.8 },
  node "CleanAir" { active = false, position = { 0, 1.9, 0 },
    ParticleEmitter { materials = { "materials/spark" }, rate = 9, spread = 80, speed = { 0.5, 1 }, flutter = 0.3,
      lifetime = { 2, 3 }, size = { 0.1, 0.22 }, startColor = "#9CFF7A" },
  },
  parts.burst("Wave", 1.2, { materials = { "materials/spark" }, burst = 90, spread = 100, speed = { 5, 8 }, drag = 1.6,
    lifetime = { 1.2, 2 }, size = { 0.12, 0.3 }, startColor = "#5CE86A" }),
  parts.voice("Voice", "sounds/gather/beacon"),
}
