-- Two of the films that close the story's chapters, shot by shot: Oskar's, once he has ridden home
-- on the player's back, climbed down and stepped onto his doorstep, and the ending's in the Works'
-- yard. A picture of each shot, for its framing: people stand where the shots look, and no shot
-- shows the edge of the ground.
local lead = require "_story/_lead"
local people = require "_people"
local play = require "_play"
local quest_log = require "_quest_log"

local content = require "_content"
local hollow = content.places "willow_hollow"
local yard = content.places "works_yard"

local HOLLOW, WORKS = 1, 3

local function person(global_id, name, location, at, turn, fields)
  local record = { TypeObject = 7, GlobalID = global_id, Name = name, LocationID = location, ObjectID = 0, Level = 0,
    Inventory = {}, Position = { x = at[1], y = 0, z = at[2] }, Rotation = { x = 0, y = turn or 0, z = 0 },
    MoveToPlayer = false, SitOnPlayer = false, TimeSpawn = "", TimeLastGiftSpawn = "", TimeLastTalkSpawn = "" }
  for field, value in pairs(fields or {}) do record[field] = value end
  return record
end

--- Begins anew from a prepared save with these people and this quest followed.
local function begin(sketch, people_there, quest, state)
  local saved = make_save(sketch)
  saved.nonPlayerCharacters = { data = people_there }
  saved.quests = { value = quest_log.save_string({ ["Opening. Tools"] = { state = "Success", Track = false },
    [quest] = { state = state, Track = true } }) }
  quit()
  start { save = saved, time_of_day = "13:00" }
  play.enter()
end

--- Pictures "NAME-1", "NAME-2", … of the film's shots, each in its middle, as its caption shows,
--- and of the last one at its end.
local function watch(name, captions)
  wait_until(captions[1], 10)
  for shot, caption in ipairs(captions) do
    wait_until(caption, 10)
    wait(2)
    expect(not visible "LoadingCanvas/Version", "the version lies over the film's bar")
    screenshot(name .. "-" .. shot)
  end
  wait(1.5)
  screenshot(name .. "-end")
  wait_until(function() return not visible(captions[#captions]) end, 10)
  wait(0.5)
  expect(visible "LoadingCanvas/Version", "the version does not come back after the film")
end

-- Oskar rides up to his doorstep, climbs down, steps onto it, and is handed his thanks.
local doorstep, home = hollow.oskars_doorstep.at, hollow.oskar_at_home.at
begin({ at = { doorstep[1] + 6, 0, doorstep[2] - 6 }, turn = 315, pollution = 0 },
  { person("NPC_2", "Oskar", HOLLOW, { doorstep[1] + 6, doorstep[2] - 6 }, 0, { SitOnPlayer = true }) },
  "Oskar. A lift home", "Active")
wait_until(function() return (people.record "Oskar" or {}).SitOnPlayer end, 10)
walk_to("OskarsDoorstep", 1)
wait_until("DialogueMenu/Line", 10)
people.converse()
lead.settle()
wait_until(function() return not (people.record "Oskar" or {}).SitOnPlayer end, 10)
-- Near enough for the shots that look there; the player may stand in the way of the very spot.
wait_until(function() return people.distance(position "Oskar", { x = home[1], z = home[2] }) < 1.5 end, 10)
wait(1)
screenshot "oskar-at-home"
expect_equal(people.use "Oskar", "NPCMenu")
tap "NPCMenu/Quest"
people.converse()
watch("home", { "HomeOskar", "HomeView", "HomeFriend" })

-- The yard is clean, and Ilya sees the river run clear.
local ilya = yard.ilya
begin({ location = "works_yard", at = { ilya.at[1] + 2, 0, ilya.at[2] - 2 }, turn = 300, pollution = 0 },
  { person("NPC_4", "Ilya", WORKS, ilya.at, ilya.turn) }, "Ilya. The river runs clear", "ReturnToNPC")
expect_equal(people.use "Ilya", "NPCMenu")
tap "NPCMenu/Quest"
people.converse()
watch("ending", { "RiverClear", "RiverWorks", "RiverIlya", "RiverSaved" })
