-- The hall's walls, floors and steel, with what stops the player; and the furniture, which takes the
-- baked light with them.

local furnishing = require "models/works_hall/_furnishing"
local places = require "_places"
local plan = require "models/works_hall/_plan"

--- A box that stands on its node and stops the player, and keeps the camera in front of it.
local function block(width, height, depth)
  return node "Block" { layer = layers.furniture, BoxCollider { size = { width, height, depth }, center = { 0, height / 2, 0 } } }
end

local function furnished(name, pieces)
  local blocks = {}
  for _, each in ipairs(pieces) do
    if each.blocks then
      table.insert(blocks, block(table.unpack(each.blocks)) { position = each.position, rotation = { 0, each.yaw, 0 } })
    end
  end
  return model("models/works_hall/" .. name) { name = "Furnishing", blocks }
end

local function floor(from, to)
  local width, depth = to[1] - from[1], to[2] - from[2]
  return BoxCollider { size = { width, 1, depth }, center = { from[1] + width / 2, -0.5, from[2] + depth / 2 } }
end

local floors = { floor(plan.main.from, plan.main.to) }
for _, room in ipairs(plan.rooms) do floors[#floors + 1] = floor(room.from, room.to) end
floors[#floors + 1] = floor({ plan.gate.at[1] - plan.gate.width / 2, plan.gate.at[2] - 0.4 }, { plan.gate.at[1] + plan.gate.width / 2, plan.gate.at[2] + 0.4 })
for _, door in ipairs(places.doors) do
  floors[#floors + 1] = floor({ door.at[1] - 0.4, door.at[2] - plan.doorway.width / 2 }, { door.at[1] + 0.4, door.at[2] + plan.doorway.width / 2 })
end

--- The jambs of a doorway, which the walls leave open at their edges.
local function jambs(x, z, width, is_along_z)
  local half = width / 2 + 0.11
  local size = is_along_z and { 0.8, 3, 0.22 } or { 0.22, 3, 0.8 }
  return {
    block(table.unpack(size)) { position = is_along_z and { x, 0, z - half } or { x - half, 0, z } },
    block(table.unpack(size)) { position = is_along_z and { x, 0, z + half } or { x + half, 0, z } },
  }
end

local doorway_jambs = {}
for _, door in ipairs(places.doors) do
  for _, jamb in ipairs(jambs(door.at[1], door.at[2], plan.doorway.width, true)) do doorway_jambs[#doorway_jambs + 1] = jamb end
end

local gantry, main = plan.gantry, plan.main
local stair_length = gantry.stair_foot - (main.from[2] + gantry.depth)

local structure = node "Structure" {
  model "models/works_hall/shell" { MeshCollider { mesh = "models/works_hall/shell/Body" } },
  model "models/works_hall/floor" { layer = layers.ground, floors },
  model "models/works_hall/framework" {
    doorway_jambs, jambs(plan.gate.at[1], plan.gate.at[2], plan.gate.width + 0.2, false),
    -- The gate's leaf, slid aside; what is under the stair; and the columns' feet.
    block(4.4, 4, 0.3) { position = { plan.gate.at[1] + 4.6, 0, plan.gate.at[2] + 0.5 } },
    block(1.3, 4.4, stair_length) { position = { main.from[1] + 0.65, 0, main.from[2] + gantry.depth + stair_length / 2 } },
    node "Columns" {
      (function()
        local feet = {}
        for _, z in ipairs(plan.bays) do
          feet[#feet + 1] = block(0.7, 2, 0.6) { position = { main.from[1] + 0.2, 0, z } }
          feet[#feet + 1] = block(0.7, 2, 0.6) { position = { main.to[1] - 0.2, 0, z } }
        end
        return feet
      end)(),
    },
  },
}

return node "Furniture" {
  structure,
  node "MainHall" { furnished("main", furnishing.main) },
  node "Rooms" { furnished("rooms", furnishing.rooms) },
}
