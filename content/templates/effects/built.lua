-- A puff of dust and golden sparks round a building that has just been finished.
return node "Built" {
  ParticleEmitter { materials = { "materials/smoke" }, burst = 22, rate = 0, boxSize = { 2.6, 0.3, 2.6 }, spread = 85, speed = { 1.5, 3 },
    drag = 2.5, lifetime = { 0.8, 1.3 }, size = { 0.7, 1.2 }, growth = 1.8, startColor = "#FFF6E3B0" },
  ParticleDestory {},
  node "Sparks" { position = { 0, 1.2, 0 },
    ParticleEmitter { materials = { "materials/spark" }, burst = 60, rate = 0, boxSize = { 1.5, 1, 1.5 }, spread = 60, speed = { 3, 6 },
      gravity = 6, drag = 1, lifetime = { 0.9, 1.3 }, size = { 0.18, 0.4 }, startColor = palette.yellow },
  },
}
