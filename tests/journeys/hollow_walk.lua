-- Willow Hollow on foot: every corner can be reached, and the water and the fence hold.
local play = require "_play"

play.start { pollution = 0, turn = 0 }

local function expect_zone(name)
  wait(1)
  expect(visible "ZoneView/Name", "no zone is shown in the " .. name)
  expect_equal(text "ZoneView/Name", name)
end

--- Where the player is after running in the direction of that key. The camera looks north.
local function run(direction)
  key({ direction, "LeftShift" }, 4)
  return position "Player"
end

local at_fence = run "S"
expect(at_fence.z < -27 and at_fence.z > -30.5, "the player has not stopped at the fence")

walk_to({ 8.2, 0, -0.4 }, 0.5) -- The doorstep.
expect_zone "Yard"
walk_to({ 24, 1, 21 }, 0.8) -- The quarry.
expect_zone "Grove"
walk_to({ -18.4, 0.1, 0 }, 0.4) -- The end of the jetty.
expect_zone "Pond"
expect(position("Player").y > 0, "the jetty does not bear")

walk_to({ -22, 0.6, -20 }, 0.8)
walk_to({ -23, 0.2, -10 }, 0.5)
local at_shore = run "W"
expect(at_shore.z > -9.5 and at_shore.y > -0.5, "the player has not stopped at the shore")
