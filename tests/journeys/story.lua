-- The story as a new player meets it: from an empty data folder, by touch alone, led by the quest
-- box. Each chapter is a file of _story/, and later chapters go on from where this one ends.
local chapters = require "_story/chapters"
local factory = require "_story/factory"
local lead = require "_story/_lead"
local lesson = require "_lesson"
local mail = require "_story/mail"
local opening = require "_story/opening"
local people = require "_people"
local play = require "_play"
local shell = require "_shell"
local store = require "_store"
local works = require "_story/works"

local LOOKOUT = { 28, 0, 8 }

--- The quest log and the script variables, as the save holds them.
local function saved_quests() return save().quests.value end

--- Quits, and comes back in that language, `after` seconds later.
local function come_back_in(language, after)
  restart { after = after }
  shell.reach_menu()
  shell.choose_language(language)
  tap "MainMenu/Start"
  wait_until(function() return scene() ~= "MainMenuScene" and scene() ~= "LoadingScene" end)
  play.wait_for_level()
  wait(1.5)
  if visible "AuthGameplayMenu/Close" then tap "AuthGameplayMenu/Close" end
  -- The followed quest's lesson comes again with the level, and is followed again.
  lesson.look_in_bag()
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
lead.take_road("RoadToMillbrook", "Millbrook")
chapters.hand_in_the_harvest()
opening.sell_them()
chapters.meet_the_town()
lead.take_road("RoadToWillowHollow", "WillowHollow")
chapters.dig_little_plots()
opening.clean_the_pond "box-pond-oskar"

chapters.tell_oskar_of_the_pond()
chapters.upgrade_the_bench()
chapters.oskar_follows()
-- A restart while Oskar follows keeps the relations and the cool-down of Mila's chat, and Oskar
-- stands where his record put him, and follows again.
local relations = { Mila = people.relation "Mila", Oskar = people.relation "Oskar" }
local talked = people.record("Mila").TimeLastTalkSpawn
chapters.expect_follower_after(function() come_back_in "en" end)
expect_equal(people.relation "Mila", relations.Mila)
expect_equal(people.relation "Oskar", relations.Oskar)
expect_equal(people.record("Mila").TimeLastTalkSpawn, talked)
chapters.show_the_bench()
chapters.ride_oskar_home()
chapters.answer_veras_call()
-- The board posts its first offers as the level loads, not yet as soon as it opens.
come_back_in "en"

-- Orders from the board by the house: one delivered, one kept over a restart and let expire while
-- the game is closed, at a cost in friendship.
local first = chapters.take_an_order "order-board"
chapters.deliver(first)
local second = chapters.take_an_order()
if scene() == "Millbrook" then lead.take_road("RoadToWillowHollow", "WillowHollow") end
local orders = #chapters.orders()
come_back_in "ru"
wait(2)
screenshot "order-board-ru"
expect_equal(#chapters.orders(), orders)
local friendship = people.relation(second.person)
come_back_in("en", 2 * 24 * 3600)
wait_until(function() return #chapters.orders() == orders - 1 end, 5)
expect(people.relation(second.person) <= math.max(0, friendship - 3), "the expired order cost no friendship")

-- Pip's secret: the casket in the grove holds tea, which Vera likes best.
store.look_into "Treasure2"
tap "LootPanel/TakeAll"
lead.settle(1)
lead.take_road("RoadToMillbrook", "Millbrook")
chapters.befriend_vera()

works.answer_ilyas_call()
works.up_the_road()
works.first_pipes(function() come_back_in "en" end)
works.sort_the_rubbish(function() come_back_in "en" end)
works.hack_the_terminal(function() come_back_in "en" end)

factory.past_the_guards()
factory.room_by_room(function() come_back_in "en" end)
factory.first_goods(function() come_back_in "en" end)
factory.an_overflow(function() come_back_in "en" end)

mail.read_veras_letters()
mail.the_lost_parcel()
mail.a_competition(function() come_back_in "en" end)

-- The last chapter, and the end of the story: the river runs clear.
factory.the_river_runs_clear()
