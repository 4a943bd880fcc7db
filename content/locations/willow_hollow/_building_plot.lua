-- The plot on which the player builds, staked out so that it can be found.

local place = require("_places").build_zone
local dry = require("_things").dry

local x, z = table.unpack(place.at)
local width, depth = table.unpack(place.size)
local HEIGHT = 6
local FLOOR = 0.04 -- The grid's squares lie on the box's floor, just clear of the ground.
local MARGIN = 0.6 -- From the box to the stakes, which stand outside its last squares.

local stakes = {}
for _, corner in ipairs { { -1, -1, 0 }, { -1, 1, 90 }, { 1, 1, 180 }, { 1, -1, 270 } } do
  local at = { x + corner[1] * (width / 2 + MARGIN), z + corner[2] * (depth / 2 + MARGIN) }
  table.insert(stakes, dry.place { "models/building/corner_stakes", at = at, turn = corner[3] })
end

return {
  node "BuildZone" { position = { x, FLOOR, z }, layer = layers.ignore_rays,
    BoxCollider { isTrigger = true, size = { width, HEIGHT, depth }, center = { 0, HEIGHT / 2, 0 } },
    BuildZone { data = "locations/willow_hollow/build_zone" },
  },
  node "PlotStakes" { StaticBatch {},
    stakes,
    dry.place { "models/building/plot_sign", at = { x + width / 2 + MARGIN, z + 0.6 }, turn = 140 },
  },
}
