-- Across Millbrook and back: the quay, the bridge, the stone that shatters, and the road home.
local play = require "_play"

play.start { location = "millbrook", at = { 12, 0, -10 }, turn = 90, pollution = 0 }
key("W", 2)
expect(position("Player").x < 14.2, "the quay keeps people out of the brook")

walk_to({ 24.5, 0, 0 }, 0.5)
walk_to({ 24.5, 0, 3.5 }, 0.5)
wait(1)
tap { "ShatteringStone", 70, 90 } -- Beside the player, who stands in front of it.
wait(1.3)
expect(visible "ShatteringStone/Shards", "the stone has burst")
screenshot "shattered"
wait(2.2)
screenshot "embers"

walk_to({ -24, 0, 0 }, 0.5)
key("W", 1.5)
wait_until(function() return scene() == "WillowHollow" end)
play.wait_for_level()
local home, gate = position "Player", position "RoadToMillbrook"
expect(math.abs(home.x - gate.x) + math.abs(home.z - gate.z) < 15, "the road ends near the hollow's gate")
