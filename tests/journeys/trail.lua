-- The arrow at the player's feet leads round the house to the dead trees of the yard, turning at the
-- corner of the way, and hides when the player has come.
local lesson = require "_lesson"
local quest_log = require "_quest_log"

local TOOLS = { "axe", "pickaxe" }

--- The way the arrow points, on the ground, as a unit vector.
local function heading()
  local player, arrow = position "Player", position "Tracker/Arrow"
  local x, z = arrow.x - player.x, arrow.z - player.z
  local length = math.sqrt(x * x + z * z)
  return { x = x / length, z = z / length }
end

-- Behind the house, with the trees beyond it: the way goes round its eastern corner first.
quest_log.start({ at = { 6, 0, 10 }, turn = 180, equipment = TOOLS },
  { ["Opening. Tools"] = { state = "Success", Track = false }, ["Opening. A tree"] = { state = "Active", Track = true } })
-- The quest's lesson on the bag comes first.
lesson.look_in_bag()
expect(visible "Tracker/Arrow", "no arrow leads to the trees")
expect(heading().x > 0.5, "the arrow points through the house rather than round it")
screenshot "behind_the_house"

walk_to({ 13, 0, 1 }, 1)
wait(1)
expect(heading().z < -0.5, "the arrow does not turn south at the corner")
screenshot "round_the_corner"

walk_to("YardTree1", 1.5)
wait(1)
expect(not visible "Tracker/Arrow", "the arrow still shows beside the tree")
