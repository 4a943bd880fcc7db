-- People in company: followers keep up with the player at their own gait and halt a little way off,
-- someone used turns to the player, and a rider climbs onto the board's seat and stays there.
local play = require "_play"
local quest_log = require "_quest_log"

local function distance(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.z - b.z) ^ 2) end

local function person(global_id, name, at, fields)
  local record = { TypeObject = 7, GlobalID = global_id, Name = name, LocationID = 2,
    Position = { x = at[1], y = 0, z = at[2] }, Rotation = { x = 0, y = 0, z = 0 } }
  for field, value in pairs(fields or {}) do record[field] = value end
  return record
end

--- Millbrook, with these people's records and quests.
local function start_in_millbrook(sketch, people, quests)
  local saved = make_save(sketch)
  saved.nonPlayerCharacters = { data = people }
  if quests then saved.quests = { value = quest_log.save_string(quests) } end
  quit()
  start { save = saved, time_of_day = "13:00" }
  play.enter()
end

-- Oskar and Pip follow. Left behind, they hurry, and they come to a halt some way off the player.
start_in_millbrook({ location = "millbrook", at = { 2, 0, 6 }, turn = 90 }, {
  person("NPC_2", "Oskar", { 4, 4 }, { MoveToPlayer = true }),
  person("NPC_5", "Pip", { 3, 8 }, { MoveToPlayer = true }),
})
wait(1)
press "Joystick"
move { "Joystick", 0, 150 }
wait(5)
move { "Joystick", 150, 0 }
wait(1)
screenshot "followers-walking"
release()
for _, name in ipairs { "Oskar", "Pip" } do
  expect(distance(position(name), position "Player") < 9, name .. " is left behind")
end
wait(4)
for _, name in ipairs { "Oskar", "Pip" } do
  local gap = distance(position(name), position "Player")
  expect(gap > 2.5 and gap < 5, name .. " halts " .. gap .. " from the player")
end
screenshot "followers-halted"

-- Mila, used, turns to face the player in the character menu.
play.start { location = "millbrook", at = { -1, 0, 6 }, turn = 270 }
wait(1)
walk_to("Mila", 1.1)
wait(0.3)
tap "ActionButton"
wait_until("NPCMenu/Leave", 3)
wait(0.6)
local mila, view, player = position "Mila", position "Mila/ViewPoint", position "Player"
local ahead = { x = view.x - mila.x, z = view.z - mila.z }
local toward = { x = player.x - mila.x, z = player.z - mila.z }
local cosine = (ahead.x * toward.x + ahead.z * toward.z) / (distance(view, mila) * distance(player, mila))
-- The menu's camera stands a little to the left of her line of sight.
expect(cosine > 0.9, "Mila does not face the player")
screenshot "facing-the-player"
tap "NPCMenu/Leave"

-- Oskar walks up behind the player, climbs onto the board's seat, and rides along.
local lift = quest_log.json { ID = -1, Priority = -1, QuestGroup = 1, QuestType = 0, NpcSitPlayer = "Oskar", NpcSit = true }
start_in_millbrook({ location = "millbrook", at = { 2, 0, 6 }, turn = 200, equipment = { "hoverboard" } },
  { person("NPC_2", "Oskar", { 6, 11 }) },
  { ["Opening. Tools"] = { state = "Success" }, Lift = { state = "Active", Track = true, ["Data JSON"] = lift } })
wait_until(function() return distance(position "Oskar", position "Player") < 0.5 end, 10)
wait(0.5)
local seated = position("Oskar").y - position("Player").y
expect(seated > 0.1 and seated < 0.25, "Oskar does not sit on the seat")
tap "SprintButton"
press "Joystick"
move { "Joystick", 0, 150 }
wait(0.6)
screenshot "rider"
release()
expect(distance(position "Oskar", position "Player") < 0.5, "the rider has been left behind")
