-- The puff with which a new building lands.
return node "SetDown" { ParticleDestory { timeDestroy = 2 },
  SoundSource { sound = "sounds/building/set_down", playsOnEnable = true, range = 40 },
  ParticleEmitter { materials = { "materials/smoke" }, burst = 22, rate = 0, boxCenter = { 0, 0.3, 0 }, boxSize = { 2.6, 0.2, 2.6 },
    spread = 85, speed = { 1, 2.2 }, drag = 2, lifetime = { 0.7, 1.1 }, size = { 0.8, 1.3 }, growth = 1.8, startColor = "#E8DCC4B0" },
}
