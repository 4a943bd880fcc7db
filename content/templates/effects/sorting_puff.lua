-- The dust that a piece of the sorting game leaves a tube with, and lands with in another.
return node "Puff" {
  ParticleEmitter { materials = { "materials/smoke" }, playsOnEnable = false, burst = 7, rate = 0, spread = 70,
    speed = { 0.3, 0.7 }, lifetime = { 0.4, 0.7 }, size = { 0.06, 0.12 }, growth = 2, gravity = -0.4, startColor = "#D9D1BC" },
}
