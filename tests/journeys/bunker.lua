-- Through the bunker: the light switch, the crawl way, the machine waking, and the way out.
local play = require "_play"

play.start { location = "bunker" }
screenshot "quarters"

tap "LightSwitch"
wait(0.5)
screenshot "lights-off"
tap "LightSwitch"

walk_to({ 0, 0, 5.4 }, 0.3)
key("W", 1.5)
expect(position("Player").z < 7, "the ducts stop someone who stands upright")
screenshot "crawl-way"

local raised = position("LeftLeads").y
tap "CrouchButton"
walk_to({ 0, 0, 14.5 }, 0.5)
wait(4)
expect(position("LeftLeads").y < raised - 1, "the leads come down as the machine wakes")
screenshot "hall"

walk_to("TimeShift", 1)
screenshot "time-machine"
tap "ActionButton"
wait_until(function() return scene() == "WillowHollow" end, 30)
