-- The story as a new player meets it: from an empty data folder, by touch alone, led by the quest
-- box, in English; then all over again in Russian, with a picture of every screen on the way. Each
-- chapter is a file of _story/, and later chapters go on from where this one ends. Throughout, the
-- player always has something to do, and no screen shows a key in place of its text.
local chapters = require "_story/chapters"
local errands_town = require "_story/errands_town"
local errands_town_more = require "_story/errands_town_more"
local errands_post = require "_story/errands_post"
local errands_town_third = require "_story/errands_town_third"
local errands_grove = require "_story/errands_grove"
local errands_factory = require "_story/errands_factory"
local errands_herbs = require "_story/errands_herbs"
local errands_fair = require "_story/errands_fair"
local errands_works = require "_story/errands_works"
local factory = require "_story/factory"
local lead = require "_story/_lead"
local lesson = require "_lesson"
local mail = require "_story/mail"
local opening = require "_story/opening"
local people = require "_people"
local play = require "_play"
local shell = require "_shell"
local store = require "_store"
local storeroom = require "_story/storeroom"
local survey = require "_story/survey"
local upriver = require "_story/errands_upriver"
local upriver_more = require "_story/errands_upriver_more"
local upriver_third = require "_story/errands_upriver_third"
local works = require "_story/works"

local LOOKOUT = { 28, 0, 8 }

--- The quest log and the script variables, as the save holds them.
local function saved_quests() return save().quests.value end

--- Longest that the player may stand with the controls and nothing in the quest box, in seconds.
local IDLE_SECONDS = 30

--- Quits, and comes back in that language, `after` seconds later.
local function come_back_in(language, after)
  restart { after = after }
  if after then survey.skip(after) end
  lead.language = language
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

--- The whole road, from an empty data folder, in that language, into which each restart comes back;
--- a few come back in the other one for a while.
local function road(language)
  local other = language == "en" and "ru" or "en"
  lead.language = language
  survey.begin()
  local function come_back() come_back_in(language) end
  opening.take_the_tools(language ~= "en" and language or nil)
  opening.walk_into_the_hollow "arrival"
  opening.clear_the_yard "yard-monologue"
  opening.follow_an_errand "quest-log"
  opening.find_what_is_missing()

  -- A restart in the middle of the chapter keeps every quest state and variable. The player waits by
  -- the house, clear of the zones that count visits, and comes back in the other language.
  walk_to "HouseDoor"
  wait(2)
  local before = saved_quests()
  come_back_in(other)
  wait(2)
  expect_equal(saved_quests(), before)
  lead.expect_quest(opening.titles.tree, "box-" .. other)
  lead.open_log()
  screenshot("quest-log-" .. other)
  lead.close_log()
  -- The lookout over the hills, an errand of its own, in the player's words and with its reward.
  walk_to(LOOKOUT, 1)
  wait_until("DialogueMenu/Line", 5)
  screenshot("conversation-" .. other)
  lead.listen()
  lead.collect("reward-" .. other)
  come_back()
  lead.expect_quest(opening.titles.tree)

  opening.fell_the_dead_trees()
  opening.grow_carrots()
  survey.chapter_done "1, the hollow"
  lead.take_road("RoadToMillbrook", "Millbrook")
  chapters.hand_in_the_harvest()
  opening.sell_them()
  chapters.meet_the_town()
  errands_town.pip_and_mila(come_back)
  lead.take_road("RoadToWillowHollow", "WillowHollow")
  chapters.dig_little_plots()
  errands_town.seeds_for_mila()
  opening.clean_the_pond "box-pond-oskar"
  survey.chapter_done "2, Millbrook"

  chapters.tell_oskar_of_the_pond()
  chapters.upgrade_the_bench()
  chapters.oskar_follows()
  -- A restart while Oskar follows keeps the relations and the cool-down of Mila's chat, and Oskar
  -- stands where his record put him, and follows again.
  local relations = { Mila = people.relation "Mila", Oskar = people.relation "Oskar" }
  local talked = people.record("Mila").TimeLastTalkSpawn
  chapters.expect_follower_after(come_back)
  expect_equal(people.relation "Mila", relations.Mila)
  expect_equal(people.relation "Oskar", relations.Oskar)
  expect_equal(people.record("Mila").TimeLastTalkSpawn, talked)
  chapters.show_the_bench()
  chapters.ride_oskar_home()
  upriver.oskars_errands(chapters.titles.call)
  survey.chapter_done "3, Oskar"
  chapters.answer_veras_call()
  -- The board posts its first offers as the level loads, not yet as soon as it opens.
  come_back()

  -- Orders from the board by the house: one delivered, one kept over a restart and let expire while
  -- the game is closed, at a cost in friendship.
  local first = chapters.take_an_order "order-board"
  chapters.deliver(first)
  local second = chapters.take_an_order()
  if scene() == "Millbrook" then lead.take_road("RoadToWillowHollow", "WillowHollow") end
  local orders = #chapters.orders()
  come_back_in(other)
  wait(2)
  screenshot("order-board-" .. other)
  expect_equal(#chapters.orders(), orders)
  local friendship = people.relation(second.person)
  come_back_in(language, 2 * 24 * 3600)
  wait_until(function() return #chapters.orders() == orders - 1 end, 5)
  expect(people.relation(second.person) <= math.max(0, friendship - 3), "the expired order cost no friendship")

  -- Pip's secret: the casket in the grove holds tea, which Vera likes best.
  store.look_into "Treasure2"
  tap "LootPanel/TakeAll"
  lead.settle(1)
  lead.take_road("RoadToMillbrook", "Millbrook")
  errands_town.in_town()
  chapters.befriend_vera()
  errands_town.veras_letter()
  survey.chapter_done "4, Vera"
  storeroom.a_chest()
  upriver.planks_in_hand()

  works.answer_ilyas_call()
  works.up_the_road()
  upriver.planks_for_the_works(works.titles.pipes)
  works.first_pipes(come_back)
  works.sort_the_rubbish(come_back)
  works.hack_the_terminal(come_back)
  survey.chapter_done "5, the Works"

  factory.past_the_guards()
  factory.room_by_room(come_back)
  factory.first_goods(come_back)
  factory.an_overflow(come_back)
  upriver.ilyas_errands(factory.titles.clear)
  survey.chapter_done "6, the factory"

  mail.read_veras_letters()
  mail.the_lost_parcel()
  errands_town.grow_for_mila()
  errands_town.back_in_town()
  errands_town_more.second_errands()
  upriver_more.oskars_tomatoes(factory.titles.clear)
  survey.chapter_done "7, the mail"
  mail.a_competition(come_back)
  errands_town_more.on_the_way_up()

  -- The last three chapters, and the end of the story: the river runs clear.
  upriver.bricks_for_the_furnace(factory.titles.clear)
  upriver_more.ilyas_errands(factory.titles.clear)
  upriver_third.errands(factory.titles.clear)
  errands_town_third.harvest_supper(factory.titles.clear)
  survey.chapter_done "8, a contest and the harvest supper"
  errands_grove.made_whole(factory.titles.clear)
  errands_post.errands(factory.titles.clear)
  survey.chapter_done "9, the grove and the post"
  errands_factory.errands(factory.titles.clear)
  errands_herbs.errands(factory.titles.clear)
  errands_fair.errands(factory.titles.clear)
  errands_works.errands(factory.titles.clear)
  factory.the_river_runs_clear()
  survey.chapter_done "10, the Works' waste, the herbs, the fair, the robot and the river"
end

--- The road meets every kind of quest, every way that one closes, and the phone.
local function expect_every_kind()
  local missing = survey.missing()
  expect(#missing == 0, "the road never meets " .. table.concat(missing, ", "))
end

expect_busy(IDLE_SECONDS)
road "en"
expect_every_kind()

-- Once more in Russian, from a new install, with a picture of every screen it passes.
quit()
local shot = screenshot
screenshot = function(name) return shot("ru-" .. name) end
road "ru"
expect_every_kind()
