-- The developers' cheat menu: not there in a game started as a player starts it; with cheats, each
-- of its rows once, watched in the game and its save, and the save deleted last.
local play = require "_play"
local quest_log = require "_quest_log"
local people = require "_people"
local shell = require "_shell"

local BOARD = "STATIC_SCENE_90"
local NEAR_BOARD = { 19.5, 0, -14 }
local ROOM_BOARD = "STATIC_SCENE_12" -- A pipe board of the Works' hall.
local WOOD, PLANK, COMPOST = 60, 80, 51
local MAX_RELATION = 80

-- The sliders' tracks, in screen units: a slider less its handle's room at each end.
local COUNT_TRACK, POLLUTION_TRACK, RELATION_TRACK = 576, 656, 696

local function stack(id, type, count) return { id = id, type = type, count = count, lifetime = "", additiveItems = {} } end

local function offer(who, hours, items)
  return { ID = -1, Priority = -1, QuestGroup = 3, QuestType = 0, Level = 0, ConversantName = who, Relation = 3,
    EndTime = quest_log.date_in(hours), Items = items, Reward = { stack(1, 128, 20) } }
end

--- Quest dates come from the game's clock, so this needs a running game.
local function sketch() return {
  at = NEAR_BOARD, turn = 150, zones = { Yard = 0.5 }, items = { wood = 2, stone = 3 },
  objects = { { TypeObject = 5, GlobalID = BOARD, ObjectID = -1, Inventory = { stack(1, 128, 1) },
    Quests = { offer("Vera", 2.5, { stack(PLANK, 2, 3), stack(COMPOST, 2, 2) }), offer("Mila", 1, { stack(83, 2, 1) }) } } },
  places = { { location = "works_hall", objects = { { GlobalID = ROOM_BOARD, ObjectID = -1, TypeObject = 8, IsFinished = true } } } },
} end

--- Begins anew from the prepared save with cheats, in that language.
local function start_with_cheats(language)
  local saved = make_save(sketch())
  saved.quests = { value = quest_log.save_string { ["Opening. Tools"] = { state = "Success", Track = false } } }
  quit()
  start { save = saved, time_of_day = "13:00", cheats = true }
  if language then
    shell.reach_menu()
    shell.choose_language(language)
  end
  play.enter()
end

local function open_menu()
  tap "CheatsButton"
  wait_until("CheatMenu/Window", 5)
  wait(0.2)
end

local function close_menu()
  tap "CheatMenu/Close"
  wait_until(function() return not visible "CheatMenu" end, 3)
end

local function tab(name)
  tap("CheatMenu/" .. name .. "Tab")
  wait()
end

--- Touches a slider at that fraction of its track, which lies in its middle.
local function slide(path, track, fraction)
  tap { path, (fraction - 0.5) * track, 0 }
  wait()
end

local function bag_is_empty()
  for _, slot in ipairs(save().inventory.mainInventory.data) do
    if slot.id ~= -1 and slot.count > 0 then return false end
  end
  return true
end

-- As a player starts it, the HUD has no cheat button, and the menu cannot be reached.
play.start { at = NEAR_BOARD }
expect(visible "Settings", "the HUD is there")
expect(not visible "CheatsButton", "no cheat button without the option")

-- The menu in Russian.
start_with_cheats "ru"
open_menu()
screenshot "cheats-ru"
tab "Quests"
screenshot "cheats-quests-ru"
close_menu()

start_with_cheats "en"
expect(visible "CheatsButton", "the button with the option")
open_menu()
expect_equal(scene(), "WillowHollow")
screenshot "cheats-en"

-- Items: so many of one, by its button.
slide("CheatMenu/CountSlider", COUNT_TRACK, 0.05)
expect_equal(text "CheatMenu/CountValue", "5")
tap "CheatMenu/ItemWood"
expect_equal(play.held(WOOD), 2 + 5)

-- The zone: its sliders start at its pollution, and move it.
tab "Zone"
expect_equal(text "CheatMenu/ZoneName", "Yard")
screenshot "cheats-zone-en"
slide("CheatMenu/Ground/Slider", POLLUTION_TRACK, 0)
wait(3) -- The zone saves once a second, and the save comes a second later.
expect(play.saved_zone("Yard").GroundPollution < 0.01, "the ground is clean")

-- A relation, set by its slider.
tab "Characters"
slide("CheatMenu/PersonMila/Slider", RELATION_TRACK, 0.5)
wait(2.5)
expect_equal(people.relation "Mila", MAX_RELATION / 2)
close_menu()

-- An order from the board becomes the quest followed; the menu hands out its items and completes it.
walk_to("OrderBoard", 2)
wait_until(function() return visible "ActionButton" end, 5)
tap "ActionButton"
wait_until("RandomQuestsMenu/Order1/Accept", 5)
tap "RandomQuestsMenu/Order1/Accept"
wait(1.5)
tap "RandomQuestsMenu/Exit"
wait(1)
expect_equal(quest_log.state "0. Order for Vera", "Active")
local board_before = quest_log.json(play.saved_object(BOARD).Quests)

open_menu()
tab "Quests"
tap "CheatMenu/QuestItems"
expect_equal(play.held(PLANK), 3)
expect_equal(play.held(COMPOST), 2)
tap "CheatMenu/CompleteQuest"
wait(2)
expect(quest_log.state "0. Order for Vera" ~= "Active", "the order is past its item stage")

-- New orders on the board, and an empty bag.
tap "CheatMenu/ResetOrders"
wait(2)
expect(quest_log.json(play.saved_object(BOARD).Quests) ~= board_before, "the board has other offers")
tap "CheatMenu/ResetInventory"
wait(2)
expect(bag_is_empty(), "the bag is empty")

-- To the Works' hall by its button; there the solved board is reset.
tab "Locations"
tap "CheatMenu/LocationWorksHall"
wait_until(function() return scene() == "WorksHall" end, 10)
play.wait_for_level()
wait(1.5)
expect(play.saved_object(ROOM_BOARD).IsFinished, "the hall's board starts solved")
open_menu()
tab "Quests"
tap "CheatMenu/ResetPuzzles"
wait(2)
expect(not play.saved_object(ROOM_BOARD).IsFinished, "the board is unsolved again")

-- Last, the save goes, and the game with it.
tap "CheatMenu/DeleteSave"
wait_until(has_quit, 10)
expect_equal(read_text "Game.txt", nil)
