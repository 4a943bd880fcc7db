local effects = require "templates/objects/gather/_parts"
local STAGES = require("models/garden/_parts").stages

-- Far enough that a ripe plant is selected before its bed.
local REACH = 2.8

local function crop(name, kind, restart_stage)
  local stages, looks = {}, {}
  for i, stage in ipairs(STAGES) do
    stages[i] = { model = ref(stage), canPickup = i == #STAGES }
    looks[i] = inside(stage) { active = i == 1 }
  end

  return node(name) {
    GrowGardenObject { data = "objects/crops/" .. kind, objectKey = "GROW", uiBarOffset = 0.9,
      randiusView = REACH, randiusViewIsInteract = true, stages = stages, restartStageIndex = restart_stage,
      onRipe = { call("Sparks", "Play"), call("Voice", "Play") },
      onDeath = { call("Ripe", "SetActive", false), call("FallingLeaves", "Play") },
    },
    model("models/garden/" .. kind) { name = "Plant", looks },
    node "Roots" { layer = layers.ignore_rays, SphereCollider { radius = 0.1, isTrigger = true } }, -- For its zone to notice.
    effects.burst("Sparks", 0.4, { materials = { "materials/spark" }, burst = 9, boxSize = { 0.7, 0.4, 0.7 }, spread = 30,
      speed = { 0.6, 1.6 }, lifetime = { 0.6, 1 }, size = { 0.14, 0.3 }, startColor = "#FFE98A" }),
    effects.leaves(palette.leaf, 0.7, 0.6),
    effects.voice("Voice", "sounds/garden/ripe"),
  }
end

return assets {
  carrot = crop("Carrot", "carrot"),
  wheat = crop("Wheat", "wheat"),
  tomato = crop("Tomato", "tomato", 2),
  pumpkin = crop("Pumpkin", "pumpkin"),
}
