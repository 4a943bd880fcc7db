-- The drone: asleep and unseen until the player first arrives in Willow Hollow, then at their side,
-- drawing the way to the tracked quest's goal.
local lead = require "_story/_lead"
local quest_log = require "_quest_log"

local function distance(a, b)
  return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2 + (a.z - b.z) ^ 2)
end

-- The way down from the bunker, not yet walked.
quest_log.start({}, {
  ["Opening. Tools"] = { state = "Success", Track = false },
  ["Opening. Into the past"] = { state = "Active", Track = true },
})
expect(not visible "Dron/Body", "the drone sleeps until the player has arrived")
expect(not visible "Dron/PathLine", "and draws no way")

-- Arriving wakes it at the player's side.
walk_to "ArrivalWalk"
wait_until("Dron/Body", 10)
lead.settle()
-- It may be circling the arrival's goal, a step away.
expect(distance(position "Dron", position "Player") < 5, "it flies beside the player")
screenshot "drone-arrival"

-- With an errand to follow, it lays the way there, and keeps up as the player walks.
quest_log.start({}, {
  ["Opening. Tools"] = { state = "Success", Track = false },
  ["Opening. Into the past"] = { state = "Success", Track = false },
  ["Side. Berries"] = { state = "Active", Track = true },
})
wait_until("Dron/PathLine", 5)
wait(1)
screenshot "drone-path"
key("W", 2)
wait(1)
expect(distance(position "Dron", position "Player") < 3, "it keeps up")
expect(visible "Dron/PathLine", "the way is still drawn")
screenshot "drone-walking"
