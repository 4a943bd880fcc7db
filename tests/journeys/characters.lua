-- The people of the story from prepared saves: Pip, who keeps no relations; replies that a
-- condition holds back; two orders from one person; and a follower through the house's door and on
-- the road to another location.
local lead = require "_story/_lead"
local lesson = require "_lesson"
local people = require "_people"
local play = require "_play"
local quest_log = require "_quest_log"
local store = require "_store"

local PIP_TRADER, PIP_CLEANER = "Psst! The trader buys anything that grows. Carrots most of all!",
  "Oskar says a water cleaner eats wood. Like a stove, but nicer."

local BOARD, NEAR_BOARD = "STATIC_SCENE_90", { 19.5, 0, -14 }
local PLANK, COMPOST = 80, 51

local function stack(id, count) return { id = id, type = 2, count = count, lifetime = "", additiveItems = {} } end

--- An offer of the board, of level 0, which pays 20 coins and runs out in `hours`.
local function offer(who, hours, items)
  return { ID = -1, Priority = -1, QuestGroup = 3, QuestType = 0, Level = 0, ConversantName = who, Relation = 3,
    EndTime = quest_log.date_in(hours), Items = items, Reward = { { id = 1, type = 128, count = 20, lifetime = "", additiveItems = {} } } }
end

local function board_with(offers)
  return { TypeObject = 5, GlobalID = BOARD, ObjectID = -1, Quests = offers,
    Inventory = { { id = 1, type = 128, count = 1, lifetime = "", additiveItems = {} } } }
end

--- The quest log of a player who has left the bunker, with these quests besides.
local function log_with(quests)
  local log = { ["Opening. Tools"] = { state = "Success", Track = false } }
  for name, fields in pairs(quests or {}) do log[name] = fields end
  return log
end

--- The names on the cards of the friendship screen.
local function social_names()
  tap "SocialButton"
  wait_until("SocialMenu/Exit", 3)
  wait(0.5)
  local names = {}
  for _, card in ipairs(widgets()) do
    if card.name:match "^Card%d+$" and card.path:match "SocialMenu/" then names[text(card.path .. "/Name")] = true end
  end
  return names
end

-- Pip has no relations: no gift, no talk and no card of his own. Using him goes straight into
-- "PipQuests", whose first reply that holds is a hint for the quest under way.
quest_log.start({ location = "millbrook", at = { 1, 0, -2 } },
  log_with { ["Opening. Market day"] = { state = "Active", Track = true } })
expect_equal(people.use "Pip", "DialogueMenu")
expect(not visible "NPCMenu/Gift" and not visible "NPCMenu/Talk", "Pip has a gift or a talk")
screenshot "pip"
expect_equal(people.converse()[1], PIP_TRADER)
wait(1)
expect(not visible "NPCMenu", "Pip's menu stays after his talk")
local names = social_names()
screenshot "social"
expect(names.Mila and names.Vera and not names.Pip, "the friendship screen does not list its people so")
tap "SocialMenu/Exit"

-- With the market behind, the reply about the trader no longer holds, and the next one speaks.
quest_log.start({ location = "millbrook", at = { 1, 0, -2 } },
  log_with { ["Opening. Market day"] = { state = "Success" }, ["Opening. The cleaner"] = { state = "Active", Track = true } })
expect_equal(people.use "Pip", "DialogueMenu")
expect_equal(people.converse()[1], PIP_CLEANER)

-- A first launch has the tools still to find: none of Pip's replies holds, so he cannot be used.
quest_log.start({ location = "millbrook", at = { 1, 0, -2 } }, {})
lesson.follow()
walk_to("Pip", 1.1)
wait(1)
for _, usable in ipairs(usables()) do expect(usable.name ~= "Pip", "Pip can be used with nothing to say") end

-- In Russian: Mila's menu and her talk, and the social screens.
quest_log.start({ location = "millbrook", at = { -2, 0, 4 } }, log_with {}, nil, "ru")
expect_equal(people.use "Mila", "NPCMenu")
screenshot "character-menu-ru"
people.chat "conversation-ru"
people.leave()
social_names()
screenshot "social-ru"
tap "SocialMenu/Exit"

-- Two orders from Vera, taken from the board half a day apart: each has its own deadline from when
-- it was taken. The game is closed for longer than the first one has: it is gone when the game
-- comes back, at a cost in friendship, and the other stays.
local function take_the_first_offer()
  walk_to("OrderBoard", 2)
  wait_until("ActionButton", 5)
  tap "ActionButton"
  wait_until("RandomQuestsMenu/Order1/Accept", 5)
  tap "RandomQuestsMenu/Order1/Accept"
  wait(1.5)
end

quest_log.start({ at = NEAR_BOARD, turn = 150, pollution = 0,
  objects = { board_with { offer("Vera", 30, { stack(PLANK, 3) }), offer("Vera", 30, { stack(COMPOST, 2) }) } } },
  log_with {}, { VeraRelation = 10 }, "en")
take_the_first_offer()
tap "RandomQuestsMenu/Exit"
wait(1.5)
play.resume { after = 10 * 3600 }
expect_equal(quest_log.state "0. Order for Vera", "Active")
take_the_first_offer()
screenshot "two-orders"
tap "RandomQuestsMenu/Exit"
wait(1.5)
expect_equal(quest_log.state "1. Order for Vera", "Active")
play.resume { after = 10 * 3600 }
wait_until(function() return quest_log.state "0. Order for Vera" == nil end, 5)
expect_equal(quest_log.state "1. Order for Vera", "Active")
expect_equal(people.relation "Vera", 7)

-- Oskar, following, goes with the player through the house's door into the room and out again.
-- (Each room's door stands in the room's own scene, so a room without one is for the controller's
-- tests to try.)
local saved = make_save { at = { 8, 0, -4 }, pollution = 0 }
saved.quests = { value = quest_log.save_string(log_with {}) }
saved.nonPlayerCharacters = { data = { { TypeObject = 7, GlobalID = "NPC_2", Name = "Oskar", LocationID = 1,
  Position = { x = 6, y = 0, z = -5 }, Rotation = { x = 0, y = 0, z = 0 }, MoveToPlayer = true } } }
quit()
start { save = saved, time_of_day = "13:00" }
play.enter()
wait(2)
expect(people.distance(position "Oskar", position "Player") < 6, "Oskar does not follow")
store.go_in()
wait_until(function() return store.is_indoors() and position("Oskar").y > 100 end, 15)
wait(1)
screenshot "follower-indoors"
-- He has stepped clear of the doorway, so the door is what the action button takes; and he comes
-- out after the player.
store.go_out()
wait_until(function() return position("Oskar").y < 100 end, 15)
wait(1)
expect(people.distance(position "Oskar", position "Player") < 6, "Oskar stays in the room")
screenshot "follower-out"

-- And on to Millbrook: he walks out by the road, and comes into the town after the player.
lead.take_road("RoadToMillbrook", "Millbrook")
wait_until(function() return visible "Oskar" end, 20)
expect_equal(people.record("Oskar").LocationID, 2)
