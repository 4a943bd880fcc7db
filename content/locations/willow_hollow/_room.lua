-- The room in the house, with the stock and a dresser to keep things in.

local plan = require "models/house/_plan"

local SIDE, REACH, HEIGHT = plan.side, plan.reach, plan.wall + plan.rise

local function slab(center, size) return node "Slab" { BoxCollider { center = center, size = size } } end

local shell = model "models/house/room" { name = "Shell",
  slab({ 0, -0.5, 0 }, { 2 * SIDE, 1, 2 * REACH }) { layer = layers.ground },
  slab({ 0, plan.wall + 0.6, 0 }, { 2 * SIDE, 0.4, 2 * REACH }),
  shape.each(2, function(i)
    local sign = i == 1 and -1 or 1
    return {
      slab({ sign * (SIDE + 0.3), HEIGHT / 2, 0 }, { 1, HEIGHT, 2 * REACH }),
      slab({ 0, HEIGHT / 2, sign * (REACH + 0.3) }, { 2 * SIDE, HEIGHT, 1 }),
    }
  end),
}

local function standing(x, z, turn) return { position = { x, 0, z }, rotation = { 0, turn, 0 } } end

--- Stops the player, and keeps the camera in front of it.
local function solid(width, depth)
  return node "Solid" { layer = layers.furniture,
    BoxCollider { size = { width, 2, depth }, center = { 0, 1, 0 } },
    NavObstacle { shape = "Box", size = { width, 2, depth } },
  }
end

local function furniture(name, width, depth) return model("models/" .. name) { solid(width, depth) } end

local function container(kind, number, width)
  return furniture("storage/" .. kind, width, 0.8) {
    Container { data = "objects/" .. kind, objectKey = "STATIC_SCENE", globalID = "STATIC_SCENE_" .. number, uiBarOffset = 1.5 },
    BuildCollider { size = { width, 2, 1.8 }, isAddToGrid = false },
  }
end

local function glow(position, color, intensity)
  return node "Glow" { position = position, Light { type = "Point", color = color, intensity = intensity, range = 12 } }
end

local way_out = node "RoomDoor" { position = { -SIDE, 0, 0 },
  InsideRoom { data = "objects/house", objectKey = "STATIC_SCENE", globalID = "STATIC_SCENE_81", randiusView = 1.7,
    door = ref "Door", pointSpawn = ref "Inside", onArrive = { call("Inside", "Play") } },
  model "models/house/door" { rotation = { 0, 90, 0 }, scale = { 1.26, 1.26, 1.26 } },
  -- Facing along the wall, which leaves the camera room behind.
  node "Inside" (standing(2.2, 0, 9)) { SoundSource { sound = "sounds/door" }, SoundHandler {} },
}

return node "Room" {
  shell,
  way_out,
  node "Indoors" { layer = layers.ignore_rays,
    BoxCollider { isTrigger = true, size = { 2 * SIDE, HEIGHT, 2 * REACH }, center = { 0, HEIGHT / 2, 0 } },
    InsideZone { insideRoom = ref "RoomDoor" },
  },

  container("stock", 82, 2.7)(standing(-1.9, REACH - 0.45, 180)),
  container("dresser", 83, 1.7)(standing(SIDE - 0.45, 0.9, 270)),
  furniture("house/hearth", 2.3, 1.2)(standing(1.6, REACH - 0.4, 180)),
  furniture("house/bed", 1.5, 2.4)(standing(SIDE - 1.35, -2.4, 270)),
  furniture("house/table", 2.4, 1.4)(standing(-1.4, 1.2 - REACH, 0)),
  furniture("props/barrel", 0.8, 0.8)(standing(SIDE - 0.6, REACH - 0.7, 0)),
  model "models/bunker/rug" (standing(0.4, 1, 0)) { scale = { 0.8, 1, 0.8 } },

  glow({ 1.4, 1.2, REACH - 2 }, "#FF9C40", 1.4),
  glow({ -0.5, 2.8, -0.5 }, "#FFCC80", 1.6),
}
