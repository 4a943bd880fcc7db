-- The road out of Millbrook upriver, to the Works. A barrier closes it: the first visits make the
-- player wonder why, and Ilya tells afterwards. The node "RoadBlock" is the barrier with what stops
-- people at it; while it is on, the road out beyond it cannot be reached.
local places = require "_places"
local land = scenery.on(require("_plan").height)

local place, block, out = places.road_upriver, places.road_to_works, places.road_out_upriver

--- Across the road, so that it goes when the barrier does.
local BLOCKED = { 0.4, 3, 4.6 }

return {
  location.object("TRIGGER_4", node "RoadUpriver" { position = { place.at[1], 0, place.at[2] },
    ConversationTrigger { title = "RoadToTheWorks" },
    ConversationEvents {},
    InteractiveTrigger { objectKey = "TRIGGER", randiusView = 2, generateNavMeshObstacle = false },
  }),
  node "RoadBlock" { position = { block.at[1], 0, block.at[2] },
    land.place { "models/town/barrier", at = { 0, 0 }, turn = block.turn },
    node "Closed" { layer = layers.ignore_rays, Body {},
      BoxCollider { size = BLOCKED, center = { 0, BLOCKED[2] / 2, 0 } },
      NavObstacle { shape = "Box", size = BLOCKED, center = { 0, BLOCKED[2] / 2, 0 } },
    },
  },
  location.exit "RoadToTheWorks" { to = "locations/works_yard/location",
    position = { out.at[1], 0, out.at[2] }, size = { out.size[1], 4, out.size[2] } },
}
