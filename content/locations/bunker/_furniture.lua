-- Everything that stands still, and so takes the baked light.

local furnishing = require "models/bunker/_furnishing"
local places = require "_places"
local rooms = require "models/bunker/_rooms"

local function piece(name, position, yaw)
  return model("models/" .. name) { position = position, rotation = { 0, yaw or 0, 0 } }
end

--- A box that stands on its node and stops the player, and keeps the camera in front of it.
local function block(width, height, depth)
  return node "Block" { layer = layers.furniture, BoxCollider { size = { width, height, depth }, center = { 0, height / 2, 0 } } }
end

local function post(radius, height, x, z)
  return node "Block" { layer = layers.furniture, position = { x, height / 2, z },
    CapsuleCollider { radius = radius, height = height + 2 * radius } }
end

local function spinning(joint, speed) return inside(joint) { ObjectRotation { axis = { 0, 0, 1 }, speed = speed } } end

local function furnished(room)
  local blocks = {}
  for _, each in ipairs(furnishing[room]) do
    if each.blocks then
      table.insert(blocks, block(table.unpack(each.blocks)) { position = each.position, rotation = { 0, each.yaw, 0 } })
    end
  end
  return model("models/bunker/" .. room) { name = "Furnishing", blocks }
end

local length = rooms.hall.to - rooms.quarters.from

local structure = node "Structure" {
  model "models/bunker/shell" { MeshCollider { mesh = "models/bunker/shell/Body" } },
  model "models/bunker/floor" { layer = layers.ground,
    BoxCollider { size = { 2 * rooms.hall.side, 1, length }, center = { 0, -0.5, rooms.quarters.from + length / 2 } },
  },
  model "models/bunker/framework",
}

local quarters = node "Quarters" {
  model "models/bunker/sleep_pod" (places.SleepPod) { block(1.5, 1, 2.6), node "Head" { position = { 0, 0, -1.35 }, block(2.4, 1.6, 0.5) } },
  piece("bunker/rug", { 0, 0, -1 }),
  piece("bunker/fan", { -3.9, 3.7, rooms.quarters.to }, 180) { spinning("Blades", 200) },
  furnished "quarters",
}

local passage = model "models/bunker/fallen_ducts" (places.CrawlWay) {
  node "LeftRubble" { position = { -1.9, 0, 0 }, block(1.1, 1.4, 1.4) },
  node "RightRubble" { position = { 1.9, 0, 0 }, block(1.1, 1.4, 1.4) },
  -- As a body it is left out of the navigation mesh, so that paths lead under it.
  node "Ducts" { position = { 0, 1.35, 0 }, Body {}, block(4.8, 0.9, 1.2) },
}

local time_machine = model "models/bunker/time_machine" (places.TimeMachine) {
  spinning("Hours", -8),
  spinning("Minutes", 45),
  inside "Gimbal" { ObjectRotationWithoutChild { axis = { 0, 1, 0 }, speed = 70, child = ref "Hourglass" } },
  node "Dais" { layer = layers.ground, MeshCollider { mesh = "models/bunker/dais_ramp/Body" } },
  block(5.8, 5.4, 0.9),
  post(0.7, 3.5, -3.9, -0.6), post(0.7, 3.5, 3.9, -0.6),
}

local hall = node "Hall" {
  time_machine,
  piece("bunker/generator", { 7.3, 0, 18.6 }, -90) { block(3.2, 2, 1.7), spinning("Flywheel", 160) },
  piece("bunker/fan", { -5.6, 4.7, rooms.hall.to }, 180) { spinning("Blades", 150) },
  piece("bunker/fan", { 5.6, 4.7, rooms.hall.to }, 180) { spinning("Blades", -170) },
  furnished "hall",
}

return node "Furniture" { structure, quarters, passage, hall }
