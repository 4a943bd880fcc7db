-- The story as a new player meets it: from an empty data folder, by touch alone, led by the quest
-- box. Each chapter is a file of _story/, and later chapters go on from where this one ends.
local lead = require "_story/_lead"
local opening = require "_story/opening"
local play = require "_play"
local shell = require "_shell"

local LOOKOUT = { 28, 0, 8 }

--- The quest log and the script variables, as the save holds them.
local function saved_quests() return save().quests.value end

--- Quits, and comes back in that language.
local function come_back_in(language)
  restart {}
  shell.reach_menu()
  shell.choose_language(language)
  tap "MainMenu/Start"
  wait_until(function() return scene() ~= "MainMenuScene" and scene() ~= "LoadingScene" end)
  play.wait_for_level()
  wait(1.5)
  if visible "AuthGameplayMenu/Close" then tap "AuthGameplayMenu/Close" end
end

opening.take_the_tools()
opening.walk_into_the_hollow "arrival"
opening.clear_the_yard "yard-monologue"
opening.follow_an_errand "quest-log"
opening.find_what_is_missing()

-- A restart in the middle of the chapter keeps every quest state and variable. The player waits by
-- the house, clear of the zones that count visits, and comes back in Russian.
walk_to "HouseDoor"
wait(2)
local before = saved_quests()
come_back_in "ru"
wait(2)
expect_equal(saved_quests(), before)
lead.expect_quest("Сухие деревья", "box-ru")
lead.open_log()
screenshot "quest-log-ru"
lead.close_log()
-- The lookout over the hills, an errand of its own, in the player's words and with its reward.
walk_to(LOOKOUT, 1)
wait_until("DialogueMenu/Line", 5)
screenshot "conversation-ru"
lead.listen()
lead.collect "reward-ru"
come_back_in "en"
lead.expect_quest(opening.titles.tree)

opening.fell_the_dead_trees()
opening.grow_carrots()
opening.sell_them()
opening.clean_the_pond "pond"
