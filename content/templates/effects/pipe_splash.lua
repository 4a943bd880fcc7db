-- A splash where water has just come through a joint of a pipe board.
return node "PipeSplash" {
  ParticleEmitter { materials = { "materials/spark" }, burst = 14, rate = 0, boxSize = { 0.1, 0.1, 0.1 }, spread = 70,
    speed = { 0.6, 1.4 }, gravity = 3, drag = 1, lifetime = { 0.4, 0.7 }, size = { 0.05, 0.1 }, startColor = "#9FE3FF" },
}
