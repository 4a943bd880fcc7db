-- Makes a figure into the player.

local HEIGHT = 1.7

--- Puts a tree on the player's layer, by which cameras show and hide it.
local function as_player(tree) return layers.put(layers.player, tree) end

local board = model "models/tools/hoverboard" { name = "Hoverboard", active = false,
  BoardController { leftFootPoint = ref "LeftFootPoint", rightFootPoint = ref "RightFootPoint" },
  SoundSource { sound = "sounds/hoverboard", volume = 0.3, isLooping = true, playsOnEnable = true },
  SoundHandler {},
  node "Wake" { position = { 0, 0.06, -0.3 }, rotation = { -100, 0, 0 },
    ParticleEmitter { materials = { "materials/spark" }, rate = 50, lifetime = { 0.25, 0.5 }, speed = { 0.3, 0.8 }, spread = 40,
      size = { 0.06, 0.13 }, growth = 0.3, boxSize = { 0.2, 0, 0 }, startColor = palette.water_shallow },
  },
}

-- Where the drone hovers, about the player's shoulders. It draws a new one now and then.
local DRONE_POINTS = {
  { 0.85, 1.95, -0.55 }, { -0.85, 1.95, -0.55 }, { 0.7, 2.15, 0.35 }, { -0.7, 2.15, 0.35 },
}

--- A rotor of the drone, turning about its hub at `speed` degrees a second.
local function spinning(rotor)
  return function(speed) return inside(rotor) { ObjectRotation { axis = { 0, 1, 0 }, speed = speed } } end
end

--- The drone, which lets go of the player when it is made and flies after its points. It is not on
--- the player's layer, so that the player's portrait leaves it out, and neither is it drawn by a
--- camera that looks at something else than the player, such as a puzzle that the player stands at.
local function drone()
  local points = {}
  for i in ipairs(DRONE_POINTS) do points[i] = ref("DronPoint" .. i) end
  return node "Dron" { position = DRONE_POINTS[1],
    ConversationTrigger {},
    ConversationEvents {},
    Dron {
      pointsNearPlayer = points, linePath = ref "PathLine", offsetPoint = { 0, -0.12, 0.1 },
      cameraTargetView = ref "DronView", body = ref "Body",
      -- It meets the player on their first arrival in Willow Hollow.
      meetingQuest = "quests/opening/past", meetingConversation = "DronMeeting",
    },
    -- Pixel stands on its belly, so it is lowered to hover with its middle on the drone's point.
    layers.put(layers.with_player, model "models/drone/pixel" { name = "Body", position = { 0, -0.125, 0 },
      spinning "RotorFrontLeft" (1400), spinning "RotorFrontRight" (-1400),
      spinning "RotorBackLeft" (-1400), spinning "RotorBackRight" (1400),
    }),
    -- The camera of its lines stands off its right side, a little below it, and looks at it: it
    -- faces the player as it talks, and from in front the player would stand in the way.
    node "DronView" { position = { 1.8, -0.15, 0.85 }, rotation = { 0, -115, 0 } },
    node "PathLine" { active = false,
      LineRenderer { materials = { "materials/path_glow" }, isSpline = true, width = 0.24, color = "#8AF2DEB0" },
    },
  }
end

return function(template)
  local points = {}
  for i, at in ipairs(DRONE_POINTS) do points[i] = node("DronPoint" .. i) { position = at } end
  local player = as_player(use(template) { name = "Player", tag = "Player",
    CapsuleMover { radius = 0.3, height = HEIGHT, center = { 0, HEIGHT / 2, 0 } },
    -- The townspeople walk round the player, who steers by other means than theirs.
    NavBystander { radius = 0.3 },
    SoundSource {},
    AnimationController {},
    PlayerInput {},
    HandController { handRoot = ref "Grip", hammer = ref "Hammer" },
    PlayerController {
      cameraController = ref "CameraRig", board = ref "Hoverboard",
      cameraViewPoint = ref "ViewPoint", cameraOnNeckViewPoint = ref "NeckViewPoint",
      sitPoint = ref "SitPoint", startSitPoint = ref "StartSitPoint", dron = ref "Dron",
    },
    inside "Grip" { model "models/tools/hammer" { name = "Hammer", active = false,
      SoundSource { sound = "sounds/crafting/hammer", isLooping = true, playsOnEnable = true }, SoundHandler {},
    } },
    board,
    -- The camera of the player's own lines stands before them and faces them, as a person's does, and
    -- far enough out that the near plane, which cuts away whatever stands in between, leaves them whole.
    node "ViewPoint" { position = { -0.65, HEIGHT - 0.55, 2.4 }, rotation = { 0, 180, 0 } },
    node "NeckViewPoint" { position = { 0, 1.24, 0 } },
    -- A passenger sits on the tail of the board, side on, with the legs over its edge.
    node "SitPoint" { position = { 0, 0.16, -0.42 }, rotation = { 0, 90, 0 } },
    node "StartSitPoint" { position = { 0, 0, -0.6 } },
    use "templates/player/camera_rig" {},
    node "PortraitCamera" { position = { 0.9, 1.25, 3.6 }, rotation = { 5.5, 194, 0 },
      Camera { fieldOfView = 32, cullingMask = layers.mask(layers.player), targetTexture = "player/portrait",
        background = "Color", backgroundColor = "#00000000" },
      PlayerInventoryCamera { cameraInventory = ref "." },
    },
    table.unpack(points),
  })
  -- Not on the player's layer: the portrait camera has no need of the arrow or the drone, and the
  -- world does.
  return player { use "templates/player/tracker" {}, drone() }
end
