-- The story as a new player meets it: from an empty data folder, by touch alone, led by the quest
-- box. Each chapter is a file of _story/, and later chapters go on from where this one ends.
local lead = require "_story/_lead"
local opening = require "_story/opening"
local play = require "_play"

--- The quest log lists the running quests, and tracking one moves the quest box to it.
local function look_at_the_quest_log()
  tap "QuestButton"
  wait_until "QuestsMenu/Groups"
  screenshot "quest-log"
  tap "QuestsMenu/Exit"
  wait(0.3)
end

--- What the save holds of the quest log and the variables.
local function saved_quests() return save().quests.value end

opening.take_the_tools()
opening.walk_into_the_hollow "arrival"
opening.clear_the_yard "yard-monologue"
look_at_the_quest_log()

-- A restart in the middle of the chapter keeps every quest where it was. The player waits by the
-- house, clear of the zone by the time machine, whose counter each entry raises.
walk_to "HouseDoor"
wait(2)
local before = saved_quests()
play.resume {}
expect_equal(saved_quests(), before)
lead.expect_quest(opening.titles.tree)

opening.fell_the_dead_trees()
opening.grow_carrots()
opening.sell_them()
opening.clean_the_pond "pond"
