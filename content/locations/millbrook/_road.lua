-- The road out of Millbrook upriver, closed by a barrier: the first visits make the player wonder
-- why, and Ilya tells afterwards.
local place = require("_places").road_upriver

return location.object("TRIGGER_4", node "RoadUpriver" { position = { place.at[1], 0, place.at[2] },
  ConversationTrigger { title = "RoadToTheWorks" },
  ConversationEvents {},
  InteractiveTrigger { objectKey = "TRIGGER", randiusView = 2, generateNavMeshObstacle = false },
})
