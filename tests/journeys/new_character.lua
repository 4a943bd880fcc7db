-- From an empty data folder through the opening and the bunker to Willow Hollow, and back in.
local lesson = require "_lesson"
local play = require "_play"
local shell = require "_shell"

local function distance(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end

--- How far half a second of the stick, pushed straight ahead, takes the player.
local function stride()
  local from = position "Player"
  press "Joystick"
  move { "Joystick", 0, 150 }
  wait(0.25)
  release()
  return distance(from, position "Player")
end

start {}
shell.enter()
wait_until(function() return visible "CustomizationMenu/Select" and not visible "LoadingMenu" end)
tap "Gender/Female"
tap "HairStyle/Choice3"
tap "HairColor/Choice3"
local name = text "Nickname/Input/Text" .. " Ivy"
tap "Nickname/Input"
type " Ivy"
tap "Nickname/Keep"
tap "CustomizationMenu/Select"

wait(4)
expect(not visible "CustomizationMenu/Select" and not visible "Joystick", "the opening plays")
screenshot "opening"
wait_until(function() return scene() == "1_0_BunkerScene_v2_Future" end, 90)
wait_until "AuthGameplayMenu/Close"
tap "AuthGameplayMenu/Close"
wait(0.5)
lesson.follow()
screenshot "bunker"

local walked = stride()
tap "SprintButton"
expect(walked > 1 and stride() > walked * 1.5, "a sprint is faster than a walk")
tap "SprintButton"

-- The crawl way stops a player who stands, and lets one through who crouches.
walk_to { 0, 0, 3 }
key("W", 2)
expect(position "Player".z < 6.4, "there is no way through upright")
-- Something is in reach here, and the lesson on the action button has the player look into it.
wait(1)
if lesson.holds_back() then
  lesson.answer()
  wait(0.5)
  if visible "LootPanel/Exit" then tap "LootPanel/Exit" end
end
tap "CrouchButton"
walk_to { 0, 0, 7 }
screenshot "crawl-way"
walk_to { 0, 0, 14 }
wait(1)

local camera = position "PlayerCamera"
drag({ "CameraPad", 0, 0 }, { "CameraPad", 300, 0 }, 0.5)
wait(0.5)
expect(distance(camera, position "PlayerCamera") > 1, "the camera has turned")
screenshot "hall"

walk_to "TimeShift"
wait(0.5)
screenshot "time-machine"
tap "ActionButton"
wait_until "TimeShiftingMenu"
wait_until(function() return scene() == "WillowHollow" end, 60)
play.wait_for_level()
wait(1.5)
wait_until "ZoneView/Name"
screenshot "willow-hollow"
stride()
local arrival = position "Player"

play.resume {}
expect_equal(scene(), "WillowHollow")
expect(distance(arrival, position "Player") < 0.1, "the player is where they left off, after a walk alone")
expect(visible "Player/HairBraids", "the look is kept")
expect_equal(save().player.skin.genderType, 1)
expect_equal(save().player.skin.indexColorHair, 3)
expect_equal(read_json "preferences.json".Nickname.string, name)
