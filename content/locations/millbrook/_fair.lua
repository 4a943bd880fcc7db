-- The spot before the stone that shatters, on the square's side of it, where Pip's errand of the
-- spring fair sends the player to look at it.
local stone = require("_places").stone

return location.object("TRIGGER_5", node "StoneView" { position = { stone.at[1] - 2, 0, stone.at[2] },
  ConversationTrigger { title = "ShatteringStone" },
  ConversationEvents {},
  InteractiveTrigger { objectKey = "TRIGGER", randiusView = 1.5, generateNavMeshObstacle = false },
})
