-- What moves by itself in the bunker.

local places = require "_places"

local thaw = node "Thaw" (places.SleepPod) {
  model "models/bunker/frost" { MeshRenderer { materials = { "materials/dissolving/frost" } }, DissolveOnSceneLoad { dissolveSpeed = 0.05 } },
  node "Vapour" { position = { 0, 0.8, 0 }, ParticleDestory { timeDestroy = 16 },
    ParticleEmitter { materials = { "materials/smoke" }, rate = 4, duration = 12, boxSize = { 1, 0, 2 }, lifetime = { 2.5, 3.5 },
      speed = { 0.2, 0.4 }, spread = 80, size = { 0.5, 0.8 }, growth = 2, startColor = "#D8F4FF80" },
  },
}

local function leads(name, x)
  return model "models/bunker/wires" { name = name, position = { x, 4.15, -0.6 }, WiresPopup { startOffset = { 0, 1.6, 0 }, popupTime = 2.5 } }
end

local portal = node "Portal" (places.TimeMachine) {
  model "models/bunker/whirl" { position = { 0, 2.75, 0 }, MaterialTileMove { speed = { 0.08, 0.1 } } },
  node "Sparks" { position = { 0, 0.4, 1 },
    ParticleEmitter { materials = { "materials/spark" }, isPrewarmed = true, rate = 7, boxSize = { 5, 0, 3 }, lifetime = { 3, 5 },
      speed = { 0.4, 0.9 }, flutter = 0.25, size = { 0.1, 0.2 }, startColor = "#7FF0E4" },
  },
  leads("LeftLeads", -3.9), leads("RightLeads", 3.9),
  SoundSource { sound = "sounds/power_up" },
}

-- The field comes down over the apple, and sends it ahead of the player.
local stand = places.TestStand.position
local experiment = node "Experiment" { position = { stand[1], 1, stand[3] },
  model "models/bunker/apple" { tag = "Sample", SphereCollider { radius = 0.22, center = { 0, 0.2, 0 } } },
  node "Field" { active = false,
    SphereCollider { radius = 0.4, isTrigger = true },
    DissolveOnCollision { dissolveShader = "shaders/dissolve", dissolvePattern = "patterns/blotches", dissolveEmissionColor = "#7FF0E4",
      dissolveSpeed = 0.2, checkForTag = true, objectTag = "Sample" },
    node "Fizz" {
      ParticleEmitter { materials = { "materials/spark" }, rate = 16, boxSize = { 0.5, 0.3, 0.5 }, size = { 0.08, 0.16 }, startColor = "#7FF0E4" },
    },
  },
}

-- A screen that shows whoever walks up to the machine.
local scanner = node "Scanner" { position = { 3.1, 0, 18 }, rotation = { 0, 195, 0 },
  model "models/bunker/monitor",
  BoxCollider { size = { 0.6, 2.4, 0.5 }, center = { 0, 1.2, 0 } }, layer = layers.furniture,
  node "Lens" { position = { 0, 2.3, 0 }, rotation = { 15, 22, 0 },
    Camera { targetTexture = "materials/monitor/picture", cullingMask = 0, fieldOfView = 50, background = "Color", backgroundColor = "#2F7F86" },
    SetCameraMask { camera = ref ".", layerMask = layers.mask(layers.player) },
  },
}

-- The machine wakes when the camera enters the hall.
local waking = node "Waking" { position = places.TimeMachine.position,
  OcclusionObject { maxDistancePerSQR = 17 ^ 2, onActive = { call("PowerUp", "SetActive", true) } },
  node "PowerUp" { active = false,
    DelayedAction { delay = 2.5,
      beforeDelay = { call("LeftLeads", "PopUp"), call("RightLeads", "PopUp"), call("Portal", "Play") },
      afterDelay = { call("Field", "SetActive", true), call("Lens", "SetMask") },
    },
  },
}

local hoist = rope.hanging "Hoist" { from = { -5.2, 7.3, 16.6 }, to = { -5.2, 3, 16.6 }, step = 0.52, stir = 0.08,
  section = function(i, count) return model(i < count and "models/props/rope_strand" or "models/props/hook") end,
}

return node "Effects" { thaw, portal, experiment, scanner, waking, hoist }
