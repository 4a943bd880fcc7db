-- The stations face -Z, where the cameras of their own menus and of the build menu stand.

local function station(name, fields, ...)
  fields.objectKey = "BUILD_PLAYER"
  return node(name) { CraftObject(fields), ... }
end

local fire = node "Fire" { active = false,
  model "models/crafting/embers" { position = { 0, 0.6, 0.88 } },
  node "Flames" { position = { 0, 0.48, 0.95 },
    ParticleEmitter { materials = { "materials/spark" }, rate = 22, boxSize = { 0.4, 0.05, 0.08 }, speed = { 0.5, 0.9 },
      lifetime = { 0.35, 0.6 }, size = { 0.2, 0.34 }, growth = 0.4, startColor = "#FFA23A" },
  },
  use "templates/effects/chimney_smoke" { position = { 0, 2.5, -0.35 },
    ParticleEmitter { isPrewarmed = false, size = { 0.3, 0.42 }, lifetime = { 2.5, 3.2 } },
  },
  SoundSource { sound = "sounds/crafting/fire", isLooping = true, playsOnEnable = true, range = 12 }, SoundHandler {},
}

return assets {
  -- It is used from arm's length, so that the hammer comes down on it.
  workbench = station("Workbench", { data = "objects/workbench", uiBarOffset = 2.1, randiusView = 1, randiusViewIsInteract = true },
    model "models/crafting/workbench" { name = "Look", rotation = { 0, 180, 0 } },
    building.footprint { cells = { 3, 1 }, solid = { 2.4, 1, 0.8 } }), -- Low, so that the camera passes over it.

  kiln = station("Kiln",
    { data = "objects/kiln", uiBarOffset = 2.2, visualCraftig = ref "Fire", upgradeViewGameObjects = { ref "Plain", ref "Fitted" } },
    model "models/crafting/kiln" { name = "Look", rotation = { 0, 180, 0 },
      node "Plain" {}, model "models/crafting/kiln_fittings" { name = "Fitted", active = false }, fire,
    },
    building.footprint { cells = { 3, 3 }, solid = { 2.1, 1.8, 2.1 } }),

  -- She is served across the counter of a stall.
  trader = node "Trader" {
    TraderObject { data = "objects/trader", objectKey = "STATIC_SCENE", uiBarOffset = 1.6, randiusView = 3, randiusViewIsInteract = true },
    model "models/people/trader" { name = "Figure", position = { 0, 0, 0.25 }, rotation = { 0, 180, 0 }, scale = { 1.1, 1.1, 1.1 },
      Animator { graph = "figure/graph" },
    },
  },
}
