-- What moves by itself in the hall: the crane's hook on its chain, and dust in the light.

local hook = rope.hanging "CraneHook" { from = { 2.2, 6.7, 17 }, to = { 2.2, 3.6, 17 }, step = 0.52, stir = 0.06,
  section = function(i, count) return model(i < count and "models/props/rope_strand" or "models/props/hook") end,
}

local function dust(name, position, size)
  return node(name) { position = position,
    ParticleEmitter { materials = { "materials/smoke" }, isPrewarmed = true, rate = 3, boxSize = size, lifetime = { 6, 9 },
      speed = { 0.02, 0.06 }, spread = 180, size = { 0.04, 0.08 }, startColor = "#FFF0D060" },
  }
end

return node "Effects" {
  hook,
  dust("Dust", { 0, 3, 14 }, { 14, 4, 22 }),
}
