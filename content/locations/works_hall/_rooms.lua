-- The factory's rooms and what opens them. Room 1 stands open. The fuse box, once mended, unlocks
-- room 2 and its door; room 2's board unlocks room 3, the control room. There the large board and
-- the plain terminal are one set against the clock, and solving both completes the main room, which
-- lights the control room's screens and lets the main computer run production.
local places = require "locations/works_hall/_places"

-- The machine stands in its own part of the scene; the main room runs it once that part is there.
local has_machine = pcall(require, "locations/works_hall/_machines")

local ROOM_LAMPS = {
  { { -15, 4.3 }, { -15, 9.7 } },
  { { -15, 18.2 }, { -15, 22.6 } },
  { { 16, 10 }, { 16, 16.6 } },
}
local LAMP_Y = 3.2

--- The lights of a room: a warm glow round each of its lamps, which is out while it is locked.
local function lights(index)
  local lamps = {}
  for i, spot in ipairs(ROOM_LAMPS[index]) do
    lamps[i] = node("Lamp" .. i) { position = { spot[1], LAMP_Y, spot[2] },
      model "models/props/halo" { scale = { 2.2, 2.2, 2.2 }, RotateToCamera {} },
      Light { type = "Point", color = "#FFD49A", intensity = 0.5, range = 5 },
    }
  end
  return node("Room" .. index .. "Lights") { lamps }
end

--- A room's `Room`, with its lights and stations.
local function room(index, stations, is_locked)
  local refs = {}
  for i, name in ipairs(stations) do refs[i] = ref(name) end
  return node("Room" .. index) {
    Room { lights = { ref("Room" .. index .. "Lights") }, puzzleObjects = refs, isLock = is_locked },
    lights(index),
  }
end

--- A sliding door in a doorway, its leaves on the main hall's side.
local function door(index, is_locked)
  local place = places.doors[index]
  local hall_side = place.at[1] < 0 and 0 or 180
  return model "models/works_hall/door" { name = "Door" .. index, position = { place.at[1], 0, place.at[2] }, rotation = { 0, hall_side, 0 },
    Door { leftDoor = ref "LeftLeaf", rightDoor = ref "RightLeaf", lockGO = ref "Lock", isLock = is_locked,
      leftDoorMovePoisition = { 0, 0, -1.3 }, rightDoorMovePosition = { 0, 0, 1.3 } },
    -- People open it from either side, within a couple of steps.
    BoxCollider { isTrigger = true, size = { 5, 3, 3 }, center = { 0, 1.5, 0 } },
    inside "LeftLeaf" { layer = layers.ignore_rays, Body { isKinematic = true }, BoxCollider { size = { 0.14, 3.2, 1.32 }, center = { 0.52, 1.6, 0 } } },
    inside "RightLeaf" { layer = layers.ignore_rays, Body { isKinematic = true }, BoxCollider { size = { 0.14, 3.2, 1.32 }, center = { 0.52, 1.6, 0 } } },
  }
end

local function at(place) return { place.at[1], place.y or 0, place.at[2] } end

-- A usable object's front faces -Z, and its model's +Z, so each stands turned round on its node.
local fuse_box = node "FuseBox" { position = at(places.fuse_box), rotation = { 0, places.fuse_box.turn + 180, 0 },
  model "models/works_hall/fuse_box" { rotation = { 0, 180, 0 } },
  InteractiveFactoryObject { objectKey = "STATIC_SCENE", globalID = "STATIC_SCENE_32", data = "objects/fuse_box",
    randiusView = 2.2, offsetQuestViewPosition = { 0, 2.3, -0.3 },
    onUse = { call("Door2", "Unlock"), call("Room2", "Unlock"), call("FuseBox/Sparks", "SetActive", false), call("FuseBox/Mended", "SetActive", true) },
  },
  BoxCollider { size = { 0.8, 1.2, 0.5 }, center = { 0, 1.45, -0.2 } },
  -- Burnt out: it spits sparks, until it is mended and its lamp is green.
  node "Sparks" { position = { 0, 1.6, -0.32 },
    ParticleEmitter { materials = { "materials/spark" }, rate = 5, boxSize = { 0.4, 0.3, 0.05 }, speed = { 0.3, 0.8 }, spread = 70,
      lifetime = { 0.3, 0.6 }, size = { 0.02, 0.04 }, startColor = "#FFD27A" },
  },
  node "Mended" { active = false, position = { 0.18, 1.12, -0.34 },
    model "models/props/halo" { scale = { 0.5, 0.5, 0.5 }, RotateToCamera {} },
  },
}

local computer = node "MainComputer" { position = at(places.computer), rotation = { 0, places.computer.turn + 180, 0 },
  model "models/works_hall/main_computer" { rotation = { 0, 180, 0 } },
  FactoryMainComputerObject { objectKey = "STATIC_SCENE", globalID = "STATIC_SCENE_31", data = "objects/main_computer",
    randiusView = 2.6, offsetQuestViewPosition = { 0, 3, 0 } },
  BoxCollider { size = { 2.2, 2.4, 0.9 }, center = { 0, 1.2, 0.15 } },
  NavObstacle { radius = 1.1 },
}

--- The count-down over the control room's board, and its name.
local timer = node "PuzzleTimer" { position = at(places.timer), rotation = { 0, places.timer.turn, 0 },
  ui.world_canvas "Face" { size = { 300, 150 }, scale = 0.007,
    Picture { sprite = "ui/frames/rounded", color = "#16262A" },
    ui.label "Title" { at = { 0.5, 0.8 }, size = { 280, 40 }, text = ui.key "ControlRoomTimer", font_size = 28, color = "#9FF0E0", wrap = false },
    ui.label "Text" { at = { 0.5, 0.38 }, size = { 280, 90 }, text = "07:00", font = "Bold", font_size = 72, color = "#FF8A6A", wrap = false },
  },
  FactoryPuzzleTimer { time = 420, timeText = ref "Face/Text", puzzles = { ref "PipeLarge", ref "VirusControl" } },
}

local main_room = node "MainRoom" {
  FactoryMainRoom { objectKey = "STATIC_SCENE", globalID = "STATIC_SCENE_30",
    factoryProduction = has_machine and ref "ProductionMachine" or nil,
    puzzles = { ref "PipeLarge", ref "VirusControl" },
    onFinish = { call("MainRoom", "StartProduction"), call("ControlScreens", "SetActive", true) },
  },
  -- What the finished room lights up: a glow on the main computer's screen.
  node "ControlScreens" { active = false, position = { places.computer.at[1] - 0.3, 1.75, places.computer.at[2] },
    model "models/props/halo" { scale = { 3, 3, 3 }, RotateToCamera {} },
  },
}

return node "Rooms" {
  door(1, false), door(2, true), door(3, true),
  room(1, { "PipeSmall", "VirusGame" }, false),
  room(2, { "PipeMedium", "VirusCameras" }, true),
  room(3, { "PipeLarge", "VirusControl" }, true),
  fuse_box, computer, timer, main_room,
}
