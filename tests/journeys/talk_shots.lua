-- The camera of a conversation on whoever says each line: the player thinking aloud, seen whole
-- from in front of them; Pixel meeting the player; and Pixel chiming in on Oskar's talk, where the
-- drone is framed as in its own.
local people = require "_people"
local play = require "_play"
local quest_log = require "_quest_log"
local content = require "_content"

local function distance(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2 + (a.z - b.z) ^ 2) end

--- The speaker of the line shown, once the camera has settled on them.
local function settled()
  wait(1.2)
  return text "DialogueMenu/Window/Words/Name"
end

-- Thinking aloud at the lookout: the camera cuts to the player at once, and stands out of the
-- near plane's reach, which would leave them a see-through outline.
play.start { at = { 24, 0, 8 }, turn = 90 }
walk_to({ 28, 0, 8 }, 1)
wait_until("DialogueMenu/Line", 5)
local player = position "Player"
local head = { x = player.x, y = player.y + 1.4, z = player.z }
for frame = 1, 60 do
  local reach = distance(position "PlayerCamera", head)
  expect(reach > 2, string.format("the camera is %.2f from the player's head at frame %d", reach, frame))
  wait()
end
screenshot "player-line"
people.converse()

-- Pixel's greeting on the first arrival in the hollow.
quest_log.start({}, {
  ["Opening. Tools"] = { state = "Success", Track = false },
  ["Opening. Into the past"] = { state = "Active", Track = true },
})
walk_to "ArrivalWalk"
wait_until("DialogueMenu/Line", 10)
while visible "DialogueMenu/Line" and settled() ~= "Pixel" do tap "DialogueMenu/Next" end
expect(distance(position "PlayerCamera", position "Dron") < 2.5, "the camera is not on Pixel")
screenshot "pixel-meeting"
people.converse()

-- Oskar takes the wheat, and Pixel chimes in.
local home = content.places("willow_hollow").oskar_at_home
local ahead = { math.sin(math.rad(home.turn)), math.cos(math.rad(home.turn)) }
local saved = make_save { at = { home.at[1] + 3 * ahead[1], 0, home.at[2] + 3 * ahead[2] }, turn = home.turn,
  pollution = 0, items = { wheat = 6 } }
saved.nonPlayerCharacters = { data = { { TypeObject = 7, GlobalID = "NPC_2", Name = "Oskar", LocationID = 1,
  ObjectID = 0, Level = 0, Inventory = {}, Position = { x = home.at[1], y = 0, z = home.at[2] },
  Rotation = { x = 0, y = home.turn, z = 0 }, MoveToPlayer = false, SitOnPlayer = false, TimeSpawn = "",
  TimeLastGiftSpawn = "", TimeLastTalkSpawn = "" } } }
saved.quests = { value = quest_log.save_string {
  ["Opening. Tools"] = { state = "Success", Track = false },
  ["Opening. Into the past"] = { state = "Success", Track = false },
  ["Oskar. Grain for the mill"] = { state = "ReturnToNPC", Track = true },
} }
quit()
start { save = saved, time_of_day = "13:00" }
play.enter()
expect_equal(people.use "Oskar", "NPCMenu")
tap "NPCMenu/Quest"
wait_until("DialogueMenu/Line", 5)
local pixel = false
while visible "DialogueMenu" and not pixel do
  if visible "DialogueMenu/Line" and settled() == "Pixel" then
    pixel = true
    expect(distance(position "PlayerCamera", position "Dron") < 2.5, "the camera is not on Pixel")
    screenshot "pixel-in-oskars-talk"
  elseif visible "DialogueMenu/Reply" then
    tap "DialogueMenu/Reply"
  elseif visible "DialogueMenu/Next" then
    tap "DialogueMenu/Next"
  end
  wait(0.3)
end
expect(pixel, "Pixel says nothing in Oskar's talk")
