local parts = require "templates/objects/gather/_parts"

return node "Treasure" {
  Chest { data = "objects/finds/treasure", objectKey = "LOOT_BOX", uiBarOffset = 0.7, onDeath = parts.death() },
  BuildCollider { size = { 1.6, 0.8, 1.6 }, isAddToGrid = false },
  model "models/storage/treasure", ground.bare { radius = 0.6 },
  parts.solid(0.45), parts.dust(), parts.voice("Voice", "sounds/door"),
  node "Glints" { position = { 0, 0.7, 0 },
    ParticleEmitter { materials = { "materials/spark" }, rate = 5, boxSize = { 0.6, 0.2, 0.4 }, spread = 20, speed = { 0.3, 0.7 },
      lifetime = { 1, 1.6 }, size = { 0.12, 0.24 }, startColor = "#E2C4FF" },
  },
}
