-- A virus terminal of the Works, facing +Z: the console, the hologram over it and the spots from
-- which the player works it, and apart from it, its screens.
--
--     local station, screens = terminal("VirusGame", { globalID = "STATIC_SCENE_20", board = "puzzles/virus/hall_board" })
--
-- The screens are a canvas of their own, which has to stand where the scene's origin is, unturned: the
-- caller puts them beside the stations, not inside one.
-- Without a `board`, a hack simply succeeds after a moment. `cameras` is a list of spots in the
-- terminal's own space, { at = { x, y, z }, rotation = { pitch, yaw, roll } }, which it shows once
-- it is hacked.
local screen = require "templates/puzzles/_virus_screen"

local DEPTH = 0.9 -- Of the console, front to back.

local function hologram()
  return node "Hologram" { position = { -0.42, 1.05, 0.12 }, active = false,
    model "models/puzzles/virus_hologram" { ObjectRotation { axis = { 0, 1, 0 }, speed = 45 } },
  }
end

local function security_cameras(spots)
  local nodes, refs = {}, {}
  for index, spot in ipairs(spots or {}) do
    local name = "SecurityCamera" .. index
    nodes[index] = node(name) { position = spot.at, rotation = spot.rotation, active = false,
      Camera { fieldOfView = 62, depth = 5 },
    }
    refs[index] = ref(name)
  end
  return nodes, refs
end

return function(name, o)
  local cameras, camera_refs = security_cameras(o.cameras)
  local board, watches = o.board ~= nil, o.cameras ~= nil
  local function when(condition, value) if condition then return value end end
  local screen_name = name .. "Screen"
  local function on_screen(path) return ref(screen_name .. "/" .. path) end
  local station = node(name) {
    VirusPuzzleObject {
      objectKey = "STATIC_SCENE", globalID = o.globalID, actionSprite = "icons/virus/terminal",
      randiusView = 2.4, randiusViewIsInteract = true,
      cameraPoint = ref "CameraPoint", playerMovePoint = ref "PlayerPoint", cameraFov = 50,
      screen = ref(screen_name), mainMenu = on_screen "Main",
      virusPuzzleMenu = when(board, on_screen "Board"), close = when(board, on_screen "Board/BoardClose"),
      emptyHackingMenuMenu = on_screen "Hacking", deadMenu = on_screen "Lost",
      winMenu = on_screen "Won", holograma = ref "Hologram",
      hack = on_screen "Main/Hack", exit = on_screen "Main/Leave", deadButton = on_screen "Lost/Again",
      winButton = on_screen "Won/Done",
      useHackMiniGame = board, isShowCamHack = watches,
      cameras = when(watches, camera_refs), camButton = when(watches, on_screen "Main/Cameras"),
      camMenu = when(watches, on_screen "CamView"),
    },
    model "models/puzzles/virus_terminal" {},
    node "Solid" { BoxCollider { size = { 1.2, 1.5, DEPTH }, center = { 0, 0.75, -0.1 } },
      NavObstacle { shape = "Box", size = { 1.2, 1.5, DEPTH }, center = { 0, 0.75, -0.1 } } },
    hologram(),
    node "CameraPoint" { position = { 0, 2.1, 2.7 }, rotation = { 20, 180, 0 } },
    node "PlayerPoint" { position = { 0, 0, 1.2 } },
    cameras,
  }
  return station, screen.of(screen_name, { data = o.board, cameras = watches })
end
