-- The three cleaning buildings. What is under "Running" is seen and heard while one has fuel.

local function cleaner(name, element, effects)
  local shown = "models/cleaners/" .. element
  return model(shown) { name = name,
    InteractiveClearBuild { data = "objects/" .. element .. "_cleaner", objectKey = "BUILD_PLAYER", randiusView = 3.3, uiBarOffset = 2.6 },
    building.footprint { cells = { 3, 3 }, solid = { 2.2, 2, 2.2 } },
    ClipPlayer { clip = shown .. "/clips/Work", playsOnEnable = false },
    AnimationInteractiveObject { animationoObjects = { ref "Lights", ref "Running" } },
    inside "Lights" { active = false },
    node "Running" { active = false,
      SoundSource { sound = "sounds/building/chug", isLooping = true, playsOnEnable = true, volume = 0.35, range = 14 },
      SoundHandler {},
      effects,
    },
  }
end

--- Sparks that drift out over the land.
local function relief(height, color)
  return node "Relief" { position = { 0, height, 0 },
    ParticleEmitter { materials = { "materials/spark" }, rate = 10, boxSize = { 2.4, 0.3, 2.4 }, spread = 60, speed = { 0.5, 1 }, flutter = 0.3,
      lifetime = { 1.8, 2.8 }, size = { 0.12, 0.26 }, startColor = color },
  }
end

return assets {
  soil = cleaner("SoilCleaner", "soil", {
    relief(0.4, "#9CFF7A"),
    node "Clods" { position = { 0.4, 0.65, 0.5 },
      ParticleEmitter { rate = 16, spread = 35, speed = { 1.5, 2.5 }, gravity = 9, lifetime = { 0.35, 0.5 }, size = { 0.07, 0.13 }, startColor = palette.soil },
    },
  }),
  water = cleaner("WaterCleaner", "water", {
    relief(0.8, "#8FE4FF"),
    node "Stream" { position = { 0.35, 1.52, 0.7 }, rotation = { 180, 0, 0 },
      ParticleEmitter { rate = 70, spread = 3, speed = { 1, 1.2 }, gravity = 8, lifetime = { 0.4, 0.42 }, size = { 0.11, 0.16 }, fade = { 0, 0.1 },
        startColor = palette.water_shallow },
    },
  }),
  air = cleaner("AirCleaner", "air", {
    relief(1.6, "#E4F6FF"),
    node "Breeze" { position = { 0.15, 2.2, 0.1 }, rotation = { 80, 0, 0 },
      ParticleEmitter { materials = { "materials/smoke" }, rate = 8, boxSize = { 0.9, 0.1, 0.9 }, spread = 12, speed = { 2, 3 }, drag = 0.6,
        lifetime = { 1, 1.6 }, size = { 0.3, 0.5 }, growth = 2.2, startColor = "#F0FBFF70" },
    },
  }),
}
