-- The Works' yard: up the road from Millbrook, to the hall's gate and in, out again, down the road,
-- and back by the travel point; polluted, and once the yard is clean.
local play = require "_play"
local quest_log = require "_quest_log"
local work = require "_work"

local places = require("_content").places "works_yard"

local TOWN_FROM_WORKS, YARD_ARRIVAL, FROM_HALL, HALL_ENTRANCE = { 20.5, 0 }, { -31, -7 }, { 5, 10.5 }, { 0, 2.6 }
local BARRIER_X = 28 -- Millbrook's road block, which stands across the road upriver.
local BEFORE_GATE, GATE = { 5, 0, 4 }, { 5, 0, 9.5 } -- Walking up to the hall's gate, which faces south.
local BANK = { -4, 0, -15.5 } -- Over the river.

local function near(place, x, z, within)
  return math.abs(place.x - x) < (within or 0.5) and math.abs(place.z - z) < (within or 0.5)
end

local function arrive_in(scene_name)
  wait_until(function() return scene() == scene_name end, 20)
  play.wait_for_level()
  wait(1.5)
end

local function arrives_at(x, z)
  expect(near(position "Player", x, z), ("the player arrives at %g, %g, not %g, %g"):format(x, z, position("Player").x, position("Player").z))
end

-- Up the road, past Millbrook's barrier as though it stood open: Ilya, who opens it with his call,
-- has not called yet.
-- With the factory's pass, so that the guards before the hall let the player by.
quest_log.start({ location = "millbrook", at = { BARRIER_X + 1.2, 0, 0 }, turn = 90, items = { factory_pass = 1 } },
  { ["Opening. Tools"] = { state = "Success" }, ["Ilya. A call from upriver"] = { state = "Unassigned" } })
walk_to "RoadToTheWorks"
arrive_in "WorksYard"
arrives_at(YARD_ARRIVAL[1], YARD_ARRIVAL[2])
expect(visible "Riverside/WhileDirty" and not visible "Riverside/WhileClean", "the yard begins polluted")
screenshot "arrival-polluted"

walk_to(BANK, 0.5)
key("S", 0.3)
wait(1)
screenshot "river-polluted"
walk_to(BEFORE_GATE, 0.5)
walk_to(GATE, 0.3)
wait(1)
screenshot "hall-gate-polluted"

-- In through the gate, and out again.
walk_to "HallGate"
arrive_in "WorksHall"
arrives_at(HALL_ENTRANCE[1], HALL_ENTRANCE[2])
screenshot "in-the-hall"
walk_to "GateToYard"
arrive_in "WorksYard"
arrives_at(FROM_HALL[1], FROM_HALL[2])
expect(visible "Riverside/WhileDirty", "the yard is as polluted as it was")
screenshot "out-of-the-hall-polluted"

-- Down the road again: Millbrook's barrier keeps the player on the town's side.
walk_to "RoadToMillbrook"
arrive_in "Millbrook"
arrives_at(TOWN_FROM_WORKS[1], TOWN_FROM_WORKS[2])
expect(visible "RoadBlock/Closed", "the road upriver is closed")
key("W", 0.5)
walk_to({ BARRIER_X - 0.6, 0, 0 }, 0.5)
key("D", 3)
expect(position("Player").x < BARRIER_X, "the barrier stops the player")

-- Clean: the yard's travel point opens, and brings the player back from town.
play.start { location = "works_yard", pollution = 0, items = { ticket = 2, factory_pass = 1 } }
expect(visible "Riverside/WhileClean" and not visible "Riverside/WhileDirty", "the yard is clean")
expect(not visible "Rubbish1", "the rubbish is gone")
screenshot "arrival-clean"

-- Every spot that people or the machines to come will use can be walked to.
local spots = { places.ilya.at, places.recycling_station.at, places.loading_yard.at, places.build_ground.at, places.travel_point.at }
for _, drop in ipairs(places.robot_drops) do table.insert(spots, drop) end
for _, corner in ipairs { { -1, -1 }, { 1, -1 }, { 1, 1 }, { -1, 1 } } do
  local patrol = places.patrol
  table.insert(spots, { patrol.at[1] + corner[1] * patrol.size[1] / 2, patrol.at[2] + corner[2] * patrol.size[2] / 2 })
end
for _, spot in ipairs(spots) do
  walk_to({ spot[1], 0, spot[2] }, 3) -- Stations will stand on some of them.
  expect(near(position "Player", spot[1], spot[2], 3.5), ("%g, %g can be reached"):format(spot[1], spot[2]))
end
walk_to(BANK, 0.5)
key("S", 0.3)
wait(1)
screenshot "river-clean"
walk_to(BEFORE_GATE, 0.5)
walk_to(GATE, 0.3)
wait(1)
screenshot "hall-gate-clean"
walk_to "HallGate"
arrive_in "WorksHall"
walk_to "GateToYard"
arrive_in "WorksYard"
arrives_at(FROM_HALL[1], FROM_HALL[2])
screenshot "out-of-the-hall-clean"

work.use "TravelPoint"
wait_until "MapMenu"
wait(1)
screenshot "map-at-the-works"
tap "MapMenu/Corner/Exit"
wait(0.5)

walk_to "RoadToMillbrook"
arrive_in "Millbrook"
work.use "TravelPoint"
wait_until "MapMenu"
wait(1)
tap "MapMenu/WorksYard/TravelMarker"
tap "MapMenu/Confirm/Yes"
arrive_in "WorksYard"
expect(near(position "Player", position("TravelPoint/Arrival").x, position("TravelPoint/Arrival").z, 0.3), "the player arrives beside the point")
screenshot "travel-point-clean"
