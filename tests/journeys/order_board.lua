-- The order board in the yard: empty before Vera opens it, then with offers from a prepared save,
-- one of them accepted by touch, in English and in Russian.
local play = require "_play"
local quest_log = require "_quest_log"

local BOARD = "STATIC_SCENE_90"
local NEAR = { 19.5, 0, -14 }

local function stack(id, type, count) return { id = id, type = type, count = count, lifetime = "", additiveItems = {} } end

local function offer(who, hours, items, gold)
  return { ID = -1, Priority = -1, QuestGroup = 3, QuestType = 0, Level = 0, ConversantName = who, Relation = 3,
    EndTime = quest_log.date_in(hours), Items = items, Reward = { stack(1, 128, gold) } }
end

local function board_with(offers)
  return { TypeObject = 5, GlobalID = BOARD, ObjectID = -1, Quests = offers, Inventory = { stack(1, 128, 1) } }
end

local function open_board()
  walk_to("OrderBoard", 2)
  wait_until(function() return visible "ActionButton" end, 5)
  tap "ActionButton"
  wait_until("RandomQuestsMenu/Window", 5)
  wait(0.5)
end

local UNLOCKED = { ["Opening. Tools"] = { state = "Success", Track = false } }

-- Before Vera's chapter the board is bare, and its screen says that there is nothing yet.
quest_log.start({ at = NEAR, turn = 150, pollution = 0 }, UNLOCKED)
expect(not visible "OrderBoard/Model/Papers", "no papers on an empty board")
open_board()
expect(visible "RandomQuestsMenu/Empty/EmptyText")
expect(not visible "RandomQuestsMenu/Upgrade")
screenshot "order-board-empty-en"
tap "RandomQuestsMenu/Exit"

-- Offers saved with the board are there when the player comes back.
local function start_with_offers(language)
  local offers = {
    offer("Vera", 2.5, { stack(80, 2, 3), stack(51, 2, 2) }, 33),
    offer("Mila", 1, { stack(83, 2, 1) }, 33),
  }
  quest_log.start({ at = NEAR, turn = 150, pollution = 0, objects = { board_with(offers) } }, UNLOCKED, nil, language)
end

start_with_offers()
expect(visible "OrderBoard/Model/Papers", "papers while it has offers")
open_board()
expect(visible "RandomQuestsMenu/Order1/Accept")
expect(visible "RandomQuestsMenu/Order2/Decline")
expect(visible "RandomQuestsMenu/Upgrade")
screenshot "order-board-en"

-- Accepting one makes it an order quest at once, which the list moves after the offers a second later.
tap "RandomQuestsMenu/Order1/Accept"
wait()
expect(visible "RandomQuestsMenu/Order1/Taken")
wait(1.5)
expect(visible "RandomQuestsMenu/Order1/Accept")
expect(visible "RandomQuestsMenu/Order2/Taken")
expect(not visible "RandomQuestsMenu/Order2/Track", "the order is the quest followed")
screenshot "order-board-accepted-en"
tap "RandomQuestsMenu/Exit"
wait(1.5)
expect(quest_log.state "0. Order for Vera" == "Active", "the order is a quest")
local saved = play.saved_object(BOARD)
expect_equal(#saved.Quests, 1)

start_with_offers "ru"
open_board()
tap "RandomQuestsMenu/Order2/Accept"
wait(2)
screenshot "order-board-ru"
