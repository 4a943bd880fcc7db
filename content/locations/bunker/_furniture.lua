-- Everything that stands still, and so takes the baked light.

local places = require "_places"
local rooms = require "models/bunker/_rooms"

local function piece(name, position, yaw)
  return model("models/" .. name) { position = position, rotation = { 0, yaw or 0, 0 } }
end

--- A box that stands on its node and stops the player, but never the camera.
local function block(width, height, depth)
  return node "Block" { layer = layers.ignore_rays, BoxCollider { size = { width, height, depth }, center = { 0, height / 2, 0 } } }
end

local function post(radius, height, x, z)
  return node "Block" { layer = layers.ignore_rays, position = { x or 0, height / 2, z or 0 },
    CapsuleCollider { radius = radius, height = height + 2 * radius } }
end

local function spinning(joint, speed) return inside(joint) { ObjectRotation { axis = { 0, 0, 1 }, speed = speed } } end
local function crate(position, yaw) return piece("props/crate", position, yaw) { scale = { 1.3, 1.3, 1.3 }, block(0.7, 0.7, 0.7) } end
local function drum(x, z) return piece("bunker/oil_drum", { x, 0, z }) { post(0.42, 1.1) } end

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
  piece("bunker/seedling_bench", { -4.9, 0, 3.4 }, 180) { block(2.1, 2, 0.8) },
  piece("bunker/picture", { 4.5, 3.1, 3.94 }, 180),
  piece("bunker/desk", { 5.7, 0, -0.7 }, -90) { block(2.4, 1, 1.1), post(0.25, 0.5, -0.25, 0.85) },
  piece("bunker/stove", { 5.6, 0, -4.2 }, -90) { post(0.5, 1.2) },
  piece("bunker/shelves", { -6.05, 0, -4.5 }, 90) { block(2, 2.3, 0.6) },
  piece("bunker/shelves", { 3.8, 0, -8.6 }) { block(2, 2.3, 0.6) },
  piece("bunker/vault_door", { 0, 0, rooms.quarters.from }) { block(4, 4, 1) },
  piece("bunker/alarm_lamp", { 0, 4.7, rooms.quarters.from }),
  piece("bunker/alarm_lamp", { 0, 4.95, rooms.quarters.to }, 180),
  piece("bunker/fan", { -3.9, 3.7, rooms.quarters.to }, 180) { spinning("Blades", 200) },
  crate({ -5.4, 0, -8 }, 8), crate({ -4.3, 0, -8.2 }, -12), crate({ -5, 0.92, -8.1 }, 30),
  drum(5.7, -7.6),
  piece("props/barrel", { 5.8, 0, 1.9 }) { post(0.4, 0.9) },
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

local function computer(z) return piece("bunker/computer", { -7.9, 0, z }, 90) { block(1.5, 2.6, 0.9) } end

local hall = node "Hall" {
  time_machine,
  model "models/bunker/console" (places.Console) { block(1.5, 1.3, 0.8) },
  model "models/bunker/floor_cables",
  computer(17.8), computer(19.4), computer(22.6),
  piece("bunker/generator", { 7.3, 0, 18.6 }, -90) { block(3.2, 2, 1.7), spinning("Flywheel", 160) },
  piece("bunker/test_stand", { 4.4, 0, 15.4 }, 200) { post(0.55, 1) },
  piece("bunker/shelves", { -8.05, 0, 14.6 }, 90) { block(2, 2.3, 0.6) },
  piece("bunker/fan", { -5.6, 4.7, rooms.hall.to }, 180) { spinning("Blades", 150) },
  piece("bunker/fan", { 5.6, 4.7, rooms.hall.to }, 180) { spinning("Blades", -170) },
  piece("bunker/alarm_lamp", { 0, 5, rooms.hall.from }),
  crate({ 7.3, 0, 25.8 }, 5), crate({ 6.2, 0, 26 }, -14), crate({ 6.9, 0.92, 25.9 }, 25), crate({ 7.4, 0, 23.4 }, 40),
  crate({ -7.4, 0, 11.2 }, 10), crate({ -6.2, 0, 10.9 }, -8),
  drum(-7.5, 26), drum(-6.6, 26.2), drum(7.5, 14.6), drum(7.6, 13.6), drum(6.6, 11),
}

return node "Furniture" { structure, quarters, passage, hall }
