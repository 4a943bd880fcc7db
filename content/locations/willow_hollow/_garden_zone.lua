-- The garden zone: a corner of the yard that Mila stakes out for little plots once she has seen the
-- first harvest. Until then there is nothing to see and nothing to build there.
local place = require("_places").garden_zone
local dry = require("_things").dry

local x, z = table.unpack(place.at)
local width, depth = table.unpack(place.size)
local HEIGHT = 5
local FLOOR = 0.04 -- The grid's squares lie on the box's floor, just clear of the ground.
local MARGIN = 0.5 -- From the box to the stakes.

local stakes = {}
for _, corner in ipairs { { -1, -1, 0 }, { -1, 1, 90 }, { 1, 1, 180 }, { 1, -1, 270 } } do
  local at = { x + corner[1] * (width / 2 + MARGIN), z + corner[2] * (depth / 2 + MARGIN) }
  table.insert(stakes, dry.place { "models/building/corner_stakes", at = at, turn = corner[3] })
end

--- Shown while the quest is under way, or handed in.
local function open(state) return { State = state, OnChangeState = { call("GardenCorner/Open", "SetActive", true) } } end

return node "GardenCorner" {
  QuestLogicObject { questData = "quests/chapters/plots", logics = { open "Active", open "ReturnToNPC", open "Success" } },
  node "Open" { active = false,
    node "GardenZone" { position = { x, FLOOR, z }, layer = layers.ignore_rays,
      BoxCollider { isTrigger = true, size = { width, HEIGHT, depth }, center = { 0, HEIGHT / 2, 0 } },
      BuildZone { data = "locations/willow_hollow/garden_zone" },
    },
    node "GardenStakes" { StaticBatch {},
      stakes,
      dry.place { "models/building/plot_sign", at = { x - width / 2 - MARGIN, z + 0.8 }, turn = 250 },
    },
  },
}
