-- The camera after a talk with Oskar at his doorstep, under the willow. The player backs up to him,
-- so that the camera looks at their face as they turn to him; once they say goodbye, it comes back
-- behind them, smoothly and at its usual distance, and not into their face in front of Oskar.
local people = require "_people"
local play = require "_play"
local content = require "_content"
local home = content.places("willow_hollow").oskar_at_home

local HOLLOW = 1

local function distance(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2 + (a.z - b.z) ^ 2) end

--- From the player's head to the camera.
local function reach()
  local player = position "Player"
  return distance(position "PlayerCamera", { x = player.x, y = player.y + 1.5, z = player.z })
end

-- Standing before Oskar, facing the way that he faces.
local ahead = { math.sin(math.rad(home.turn)), math.cos(math.rad(home.turn)) }
local saved = make_save { at = { home.at[1] + 3 * ahead[1], 0, home.at[2] + 3 * ahead[2] }, turn = home.turn, pollution = 0 }
saved.nonPlayerCharacters = { data = { { TypeObject = 7, GlobalID = "NPC_2", Name = "Oskar", LocationID = HOLLOW,
  ObjectID = 0, Level = 0, Inventory = {}, Position = { x = home.at[1], y = 0, z = home.at[2] },
  Rotation = { x = 0, y = home.turn, z = 0 }, MoveToPlayer = false, SitOnPlayer = false, TimeSpawn = "",
  TimeLastGiftSpawn = "", TimeLastTalkSpawn = "" } } }
quit()
start { save = saved, time_of_day = "13:00" }
play.enter()

expect_equal(people.use "Oskar", "NPCMenu")
people.chat()
tap "NPCMenu/Leave"
wait(0.1)
local previous = reach()
for _ = 1, 10 do
  wait(0.05)
  local now = reach()
  expect(now > previous - 0.05, string.format("the camera closes in again, from %.2f to %.2f", previous, now))
  previous = now
end
screenshot "after-talk"
wait(1)
local player, camera, oskar = position "Player", position "PlayerCamera", position "Oskar"
local back = (camera.x - player.x) * (oskar.x - player.x) + (camera.z - player.z) * (oskar.z - player.z)
expect(back < 0, "the camera is on Oskar's side, in front of the player's face")
expect(reach() > 4, string.format("the camera is %.2f from the player's head", reach()))
