-- Willow Hollow on foot: every corner can be reached, the water and the fence hold, and the road
-- leads to Millbrook and back.
local play = require "_play"

play.start { pollution = 0 }

local function expect_zone(name)
  wait(1)
  expect(visible "ZoneView/Name", "no zone is shown in the " .. name)
  expect_equal(text "ZoneView/Name", name)
end

walk_to({ 8.2, 0, -0.4 }, 0.5) -- The doorstep.
expect_zone "Yard"
walk_to({ 24, 1, 21 }, 0.8) -- The quarry.
expect_zone "Grove"
walk_to({ -22, 0.6, -20 }, 0.8)
walk_to({ -18.4, 0.1, 0 }, 0.4) -- The end of the jetty.
expect_zone "Pond"
expect(position("Player").y > 0, "the jetty does not bear")

--- Where the player is after running straight ahead from a place.
local function run_from(at, turn)
  play.start { at = at, turn = turn }
  key({ "W", "LeftShift" }, 4)
  return position "Player"
end

expect(run_from({ -23, 0.2, -10 }, 0).y > -0.5, "the player has waded into the pond")
expect(run_from({ 7, 0, -24 }, 180).z > -30.5, "the player has passed the fence")

play.start { at = { 31, 0.3, -12 }, turn = 90 }
key("W", 1.2)
wait_until(function() return scene() == "Millbrook" end)
play.wait_for_level()
key("S", 2.5)
wait_until(function() return scene() == "WillowHollow" end)
play.wait_for_level()
expect_zone "Yard"
