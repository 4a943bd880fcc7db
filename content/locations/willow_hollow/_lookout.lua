-- A spot at the hollow's east edge where the player stops, the first time, to think aloud.
local place = require("_places").lookout

return location.object("TRIGGER_1", node "Lookout" { position = require("_land").position(place.at),
  ConversationTrigger { title = "HollowLookout" },
  ConversationEvents {},
  InteractiveTrigger { objectKey = "TRIGGER", randiusView = 2, generateNavMeshObstacle = false },
})
