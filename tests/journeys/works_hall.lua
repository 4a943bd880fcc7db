-- The Works' hall: in from the yard, up to every station's spot, into each room and round the far
-- end, looking about, and out through the gate again.
local play = require "_play"

local content = require "_content"
local places = content.places "works_hall"

local FRONT = 1.2 -- Where a station's player stands, in front of it.

local function distance(a, x, z) return math.sqrt((a.x - x) ^ 2 + (a.z - z) ^ 2) end

local function walk_and_look(spot, yaw, name)
  walk_to({ spot[1], 0, spot[2] }, 0.4)
  play.look_along(yaw)
  wait(0.5)
  screenshot(name)
end

-- With the rooms open, as the fuse box and room 2's board leave them.
play.start { location = "works_hall", objects = {
  { GlobalID = "STATIC_SCENE_32", ObjectID = -1, TypeObject = 9, IsFinished = true },
  { GlobalID = "STATIC_SCENE_12", ObjectID = -1, TypeObject = 8, IsFinished = true },
} }
expect_equal(scene(), "WorksHall")
expect(distance(position "Player", places.entrance.at[1], places.entrance.at[2]) < 0.5, "one comes in at the entrance")
wait(1)
screenshot "hall-from-gate"

-- Every station has a spot in front of it that the player can walk to.
for _, name in ipairs { "pipe_tutorial", "virus_plain", "pipe_small", "virus_game", "pipe_medium", "virus_cameras", "pipe_large",
  "pipe_river", "pipe_furnace" } do
  local place = places[name]
  local turn = math.rad(place.turn)
  local x, z = place.at[1] + FRONT * math.sin(turn), place.at[2] + FRONT * math.cos(turn)
  walk_to({ x, 0, z }, 0.3)
  expect(distance(position "Player", x, z) < 0.5, name .. "'s spot can be reached")
  play.look_along(place.turn + 180)
  screenshot("spot-" .. name)
end

walk_and_look({ -14, 6 }, 300, "room-1")
walk_and_look({ -13, 6 }, 30, "room-1-north")
walk_and_look({ -13, 22 }, 250, "room-2")
walk_and_look({ -14, 21 }, 170, "room-2-south")
walk_and_look({ 14, 14 }, 90, "room-3")
walk_and_look({ 14, 12 }, 200, "room-3-south")
walk_and_look({ -2, 26 }, 15, "hall-far-end")
walk_and_look({ 2, 26 }, 170, "hall-towards-gate")
walk_and_look({ -5, 8 }, 60, "hall-east")
walk_and_look({ -4, 9 }, 215, "hall-stair")

-- Out through the gate, to the yard in front of it.
pcall(walk_to, { places.exit.at[1], 0, places.exit.at[2] + 0.6 }, 0.3)
wait_until(function() return scene() == "WorksYard" end, 10)
play.wait_for_level()
local yard = content.places("works_yard").from_hall
expect(distance(position "Player", yard.at[1], yard.at[2]) < 1, "one comes out in front of the hall's gate")
