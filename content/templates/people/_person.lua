-- Makes a figure of models/people into a person of the catalogue, who can be talked to.
--
--   return require "_person" { name = "Mila", globalID = "NPC_1" }
--
-- `child` is for a figure made as a child, whose strides, and so whose pace, are shorter; `spots`
-- are the places near home that the person strolls between when nobody needs them, as offsets from
-- where they stand in the scene.

local HEIGHT = 1.6
local SPOTS = {
  { offset = { 0, 0, 0 } }, { offset = { 1.6, 0, 0.8 }, yaw = 60 }, { offset = { -1.2, 0, 1.4 }, yaw = -40 },
}

return function(person)
  local key = person.name:lower()
  -- Units a second, which the figure's legs match; the graph blends its gaits at the same scale.
  local size = person.child and figure.child or 1
  local walk = figure.speeds.walk * size
  return model("models/people/" .. key) { name = person.name,
    NPC {
      data = "characters/" .. key, objectKey = "NPC", globalID = person.globalID, randiusView = 1.3,
      randiusViewIsInteract = true, offsetQuestViewPosition = { 0, person.height or 2.1, 0 },
      cameraTargetView = ref "ViewPoint", hearts = ref "Hearts",
    },
    Body { isKinematic = true },
    CapsuleCollider { radius = 0.3, height = person.height or HEIGHT, center = { 0, (person.height or HEIGHT) / 2, 0 } },
    Animator { graph = person.child and "figure/child" or "figure/people" },
    AnimationController {},
    NavAgent { speed = walk, radius = 0.3 },
    NPCInput {},
    NPCController {},
    IdleRoutine { spots = person.spots or SPOTS, pauseMin = 4, pauseMax = 9, gestureChance = 0.35 },
    ConversationTrigger {},
    ConversationEvents {},
    -- The camera of the character menu and of conversations stands here, facing the person: a little
    -- to their left, so that the menu's buttons on the right leave the face clear.
    node "ViewPoint" { position = { -0.65, (person.height or HEIGHT) - 0.55, 2.4 }, rotation = { 0, 180, 0 } },
    node "Hearts" { position = { 0, (person.height or HEIGHT) + 0.1, 0 }, rotation = { -90, 0, 0 },
      ParticleEmitter { materials = { "materials/particle" }, playsOnEnable = false, burst = 14, rate = 0, boxSize = { 0.4, 0.2, 0.4 }, spread = 30,
        speed = { 0.6, 1.2 }, gravity = -0.4, lifetime = { 1, 1.6 }, size = { 0.12, 0.2 }, startColor = palette.red },
    },
  }
end
