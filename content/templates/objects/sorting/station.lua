-- The recycling machine with its sorting board: seven glass tubes on the table in front of it, enough
-- for the largest bag of trash (five kinds) and the two spare tubes of every game. It faces +Z, where the
-- player stands to play and the camera looks down over the player's shoulder.

local TUBES, GAP, TABLE_TOP, ROW = 7, 0.46, 0.8, 0.45
local SLOTS = { 0.16, 0.37, 0.58, 0.79 } -- The bottoms of the four pieces, from the tube's foot.

local function tube(index)
  local x = (index - (TUBES + 1) / 2) * GAP
  local slots, points = {}, {}
  for slot, height in ipairs(SLOTS) do
    slots[slot] = node("Slot" .. slot) { position = { 0, height, 0 } }
    points[slot] = ref("Slot" .. slot)
  end
  return node("Tube" .. index) { position = { x, TABLE_TOP, ROW },
    SortingContainer {
      meshRenderer = ref "Glass", outline = ref ".", activateGameObjects = { ref "Glass" },
      successMaterial = "materials/sorting/lamp_on", unsuccessMaterial = "materials/sorting/lamp_off",
      colorOutlineAnimation = "#FFFFFF", colorOutlineSelected = "#FFD447",
      points = points, pointFxUp = ref "Mouth", pointFxDown = ref "Mouth",
    },
    Outline { enabled = false, width = 5 },
    -- Taps find the tube by this.
    BoxCollider { size = { 0.42, 1.12, 0.42 }, center = { 0, 0.56, 0 } },
    model "models/sorting/container" { name = "Glass" },
    slots,
    node "Mouth" { position = { 0, 1.1, 0 } },
  }
end

local tubes, containers = {}, {}
for index = 1, TUBES do
  tubes[index] = tube(index)
  containers[index] = ref("Tube" .. index)
end

local kinds = {}
for index, name in ipairs { "plastic", "metal", "organic", "rubble", "wood" } do kinds[index] = "garbage/" .. name end

return node "RecyclingStation" {
  WasteRecyclingObject { objectKey = "STATIC_SCENE", garbageSort = ref "Board", randiusView = 2.3, randiusViewIsInteract = true,
    offsetQuestViewPosition = { 0, 3, 0 }, actionSprite = "icons/actions/recycle",
    cameraPoint = ref "CameraPoint", cameraFov = 46, playerMovePoint = ref "PlayerSpot",
  },
  model "models/sorting/machine" { name = "Machine" },
  node "Board" { GarbageSortObject { containers = containers, garbageDatas = kinds }, tubes },
  -- The camera tilts its own view down a little further than this.
  node "CameraPoint" { position = { 0, 2.35, 3.1 }, rotation = { 13, 180, 0 } },
  node "PlayerSpot" { position = { 0, 0, 1.6 } },
  -- The body and the table below its top: the tubes above stay free for taps.
  node "Solid" {
    BoxCollider { size = { 3.4, 1.8, 1.1 }, center = { 0, 0.9, -0.95 } },
    BoxCollider { size = { 3.6, 0.78, 0.9 }, center = { 0, 0.39, 0.45 } },
    NavObstacle { shape = "Box", size = { 3.8, 1.8, 2.2 }, center = { 0, 0.9, -0.25 } },
  },
}
