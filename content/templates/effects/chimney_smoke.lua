return node "Smoke" {
  ParticleEmitter {
    materials = { "materials/smoke" }, isPrewarmed = true,
    rate = 5, lifetime = { 4, 5 }, speed = { 0.6, 0.68 }, spread = 8, wind = { 0.3, 0, 0.1 }, flutter = 0.1,
    size = { 0.5, 0.7 }, growth = 3.2, startColor = "#FFFFFF98", fade = { 0.05, 0.7 },
  },
}
