-- Makes a figure of models/people into a person of the catalogue, who can be talked to.
--
--   return require "_person" { name = "Mila", globalID = "NPC_1" }

local HEIGHT = 1.6

return function(person)
  local key = person.name:lower()
  return model("models/people/" .. key) { name = person.name,
    NPC {
      data = "characters/" .. key, objectKey = "NPC", globalID = person.globalID, randiusView = 2.4,
      randiusViewIsInteract = true, offsetQuestViewPosition = { 0, person.height or 2.1, 0 },
      cameraTargetView = ref "ViewPoint", hearts = ref "Hearts",
    },
    Body { isKinematic = true },
    CapsuleCollider { radius = 0.3, height = person.height or HEIGHT, center = { 0, (person.height or HEIGHT) / 2, 0 } },
    Animator { graph = "figure/graph" },
    AnimationController {},
    ConversationTrigger {},
    ConversationEvents {},
    node "ViewPoint" { position = { 0, (person.height or HEIGHT) - 0.2, 0 } },
    node "Hearts" { position = { 0, (person.height or HEIGHT) + 0.1, 0 }, rotation = { -90, 0, 0 },
      ParticleEmitter { materials = { "materials/particle" }, playsOnEnable = false, burst = 14, rate = 0, boxSize = { 0.4, 0.2, 0.4 }, spread = 30,
        speed = { 0.6, 1.2 }, gravity = -0.4, lifetime = { 1, 1.6 }, size = { 0.12, 0.2 }, startColor = palette.red },
    },
  }
end
