--- A tool as the hand holds it. `glint` is the colour of the sparks that its head trails at work.
return function(name, source, glint)
  return model(source) { name = name,
    WeaponObject { particle = ref "Glints" },
    node "Glints" { position = { 0, 0.47, 0.18 },
      ParticleEmitter { materials = { "materials/spark" }, playsOnEnable = false, rate = 24, lifetime = { 0.2, 0.4 },
        speed = { 0.1, 0.5 }, spread = 180, size = { 0.04, 0.08 }, growth = 0.3, startColor = glint },
    },
  }
end
