-- The people of Millbrook, the hollow and the Works, and the story's chapters 2 to 5 as they tell
-- it: Mila's first harvest, Oskar's pond, bench and walk home, Vera's call and orders, and Ilya's
-- call up to the Works and its first puzzles. Each person has
-- the conversations key.."Quests" (what their quests need; a phone call plays it too), key.."Talk"
-- and key.."Gift"; Pip keeps no relations and has only "PipQuests". Names go with
-- quests/opening.lua and quests/chapters.lua.
--
-- The character menu offers a person's quest talk only while one of its opening replies holds, and a
-- person without relations can be used only then; so every opening reply of a "Quests"
-- conversation carries a condition.

local scripts = require "_quest_scripts"
local quest, about, waiting, active, paid, close = scripts.quest, scripts.about, scripts.waiting, scripts.active, scripts.paid, scripts.close

local quests = {
  quest("Oskar. A better bench", 30, "SturdierBench"),
  quest("Oskar. The bench is ready", 34, "TellOskar"),
  quest("Oskar. Come and see", 31, "ShowOskarTheBench"),
  quest("Oskar. A lift home", 32, "LiftHome"),
  quest("Oskar. Home again", 33, "OskarHomeAgain"),
  quest("Vera. Order board", 35, "CallFromThePost"),
  quest("Vera. Good neighbours", 36, "GoodNeighbours"),
  quest("Vera. The lost parcel", 38, "LostParcel"),

  quest("Mila. Little plots", 37, "LittlePlots"),
  quest("Mila. Say hello to Pip", 40, "HelloPip"),
  quest("Oskar. Planks for the mill", 41, "PlanksForTheMill"),

  quest("Ilya. A call from upriver", 50, "CallFromUpriver"),
  quest("Ilya. Up the road", 51, "UpTheRoad"),
  quest("Ilya. The first pipes", 52, "FirstPipes"),
  quest("Ilya. Sorting the rubbish", 53, "SortingTheRubbish"),
  quest("Ilya. The sick terminal", 54, "SickTerminal"),
  quest("Ilya. Locked doors", 55, "LockedDoors"),
  quest("Ilya. Past the guards", 56, "PastTheGuards"),
  quest("Ilya. The fuse box", 57, "FuseBox"),
  quest("Ilya. The second room", 58, "SecondRoom"),
  quest("Ilya. The control room", 59, "ControlRoom"),
  quest("Ilya. The main computer", 60, "MainComputer"),
  quest("Ilya. Goods and waste", 61, "GoodsAndWaste"),
  quest("Ilya. An overflow", 62, "AnOverflow"),
  quest("Ilya. The river runs clear", 63, "RiverRunsClear"),
}

--- Only while it is also the quest that the player follows, as for a call, since the phone pays the
--- followed quest's reward.
local function followed(name) return waiting(name) .. about("; quest_field('%s', 'Track') == true", name) end

--- A conversation of `who`, with the player as the other side.
local function talk(title, who, entries) return { title = title, actor = "Player", conversant = who, entries = entries } end

--- The gift talk: the gift menu leaves what the gift was worth in "ScoreGift".
local function gift(who)
  return talk(who .. "Gift", who, {
    { id = 0, links = { 1, 2, 3 } },
    { id = 1, line = who .. "GiftLove", condition = "variable('ScoreGift') >= 5" },
    { id = 2, line = who .. "GiftThanks", condition = "variable('ScoreGift') >= 1" },
    { id = 3, line = who .. "GiftPolite" },
  })
end

--- A chat: the first of `lines` whose condition holds (the last needs none), a reply, a goodbye.
--- A line may have a script, and a reply of its own, after which the chat ends.
local function chat(who, lines)
  local entries = { { id = 0, links = {} } }
  for index, each in ipairs(lines) do
    table.insert(entries[1].links, index)
    local line = { id = index, line = each[1], condition = each[2], script = each.script, links = { 90 } }
    if each.reply then
      line.links = { 50 + index }
      table.insert(entries, { id = 50 + index, speaker = "Player", line = each.reply })
    end
    table.insert(entries, line)
  end
  table.insert(entries, { id = 90, speaker = "Player", line = "ReplyBye", links = { 91 } })
  table.insert(entries, { id = 91, line = who .. "TalkBye" })
  return talk(who .. "Talk", who, entries)
end

local STORY_BEGUN = "quest_state('Opening. Tools') == 'Success'"
local HARVEST, MARKET, CLEANER, POND = "Opening. First harvest", "Opening. Market day", "Opening. The cleaner",
  "Opening. The pond"
local BENCH, TELL, SEE = "Oskar. A better bench", "Oskar. The bench is ready", "Oskar. Come and see"
local LIFT, HOME = "Oskar. A lift home", "Oskar. Home again"
local CALL, NEIGHBOURS = "Vera. Order board", "Vera. Good neighbours"
--- Vera's letter starts her parcel errand as an entry that the quest log numbers, such as
--- "4. Vera. The lost parcel": the name of the one that waits to be handed in, or false.
local PARCEL_WAITING = "(function() for n = 0, 999 do local q = n .. '. Vera. The lost parcel' "
  .. "if has_quest(q) and quest_state(q) == 'ReturnToNPC' then return q end end return false end)()"
local HELLO_PIP, PLANKS = "Mila. Say hello to Pip", "Oskar. Planks for the mill"
local PLOTS = "Mila. Little plots"
local WORKS_CALL, WORKS_YARD, WORKS_PIPES = "Ilya. A call from upriver", "Ilya. Up the road", "Ilya. The first pipes"
local WORKS_SORT, WORKS_VIRUS, WORKS_LOCKED = "Ilya. Sorting the rubbish", "Ilya. The sick terminal", "Ilya. Locked doors"
local WORKS_GUARDS, WORKS_FUSE, WORKS_ROOM_TWO = "Ilya. Past the guards", "Ilya. The fuse box", "Ilya. The second room"
local WORKS_CONTROL, WORKS_COMPUTER, WORKS_GOODS = "Ilya. The control room", "Ilya. The main computer", "Ilya. Goods and waste"
local WORKS_OVERFLOW, WORKS_CLEAR = "Ilya. An overflow", "Ilya. The river runs clear"
--- The guards are awake, and the player carries no pass card: after his tip, Ilya lends his own.
--- The card is the guards' item `factory_pass`, by its key.
local GUARDS_AWAKE = about("quest_state('%s') ~= 'Unassigned'", WORKS_GUARDS)
local NO_PASS = "IsContains('FactoryPass') == 0"
local LEND_PASS = "if IsContains('FactoryPass') == 0 then ChangeItem('FactoryPass', 1) end"
--- A drum from the hall's sludge tank, the machines' item `sludge_drum`, which only emptying it gives.
local HOLDS_SLUDGE = "IsContains('SludgeDrum') >= 1"

local conversations = {
  talk("MilaQuests", "Mila", {
    { id = 0, links = { 10, 20, 30, 40, 50 } },
    -- The first harvest, handed in: she keeps two carrots for her soup, and opens the garden zone.
    { id = 10, line = "MilaHarvestLook", condition = waiting(HARVEST), links = { 11 } },
    { id = 11, speaker = "Player", line = "HarvestDone", links = { 12 } },
    { id = 12, line = "MilaHarvestThanks", links = { 13 },
      script = paid(HARVEST, 5) .. "ChangeItem('Carrot', -2) " .. close(HARVEST, MARKET, "Side. Well", PLOTS)
        .. " Relation('Mila', 5)" },
    { id = 13, speaker = "Player", line = "HarvestNext", links = { 14 } },
    { id = 14, line = "MilaPlotsTip" },

    { id = 20, line = "MilaHarvestAsk", condition = active(HARVEST), links = { 21 } },
    { id = 21, speaker = "Player", line = "ReplyGladly" },

    { id = 30, line = "MilaPipTip", condition = about("quest_state('%s') == 'Active'", HELLO_PIP), links = { 31 } },
    { id = 31, speaker = "Player", line = "ReplyOnMyWay" },

    { id = 40, line = "MilaCleanerTip", condition = active(CLEANER), links = { 41 } },
    { id = 41, speaker = "Player", line = "ReplyThankYou" },

    { id = 50, line = "MilaPlotsAsk", condition = active(PLOTS), links = { 51 } },
    { id = 51, speaker = "Player", line = "ReplyOnMyWay" },
  }),
  chat("Mila", {
    { "MilaHello", "variable('MilaGreeted') == 0", script = "set_variable('MilaGreeted', true)", reply = "MilaHelloReply" },
    { "MilaTalkPond", about("quest_state('%s') == 'Success'", POND) },
    { "MilaTalkHerbs" },
  }),
  gift "Mila",

  talk("OskarQuests", "Oskar", {
    { id = 0, links = { 10, 20, 30, 40, 50, 60, 70, 80, 90 } },
    { id = 10, line = "OskarPondThanks", condition = waiting(POND), links = { 11 } },
    { id = 11, speaker = "Player", line = "PondClear", links = { 12 } },
    { id = 12, line = "OskarBenchAsk", links = { 13 },
      script = paid(POND, 8) .. close(POND, BENCH) .. " Relation('Oskar', 5)" },
    { id = 13, speaker = "Player", line = "PondNext" },

    { id = 20, line = "OskarBenchDone", condition = waiting(TELL), links = { 21 },
      script = paid(TELL, 34) .. close(TELL, SEE) },
    { id = 21, speaker = "Player", line = "ReplyOnMyWay" },

    -- At the bench, with Oskar beside the player. The zone at his home counts the ride anew.
    { id = 30, line = "OskarSeeBench", condition = waiting(SEE), links = { 31 } },
    { id = 31, speaker = "Player", line = "ReplyThankYou", links = { 32 } },
    { id = 32, line = "OskarLift", links = { 33 },
      script = paid(SEE, 31) .. "set_variable('1 TRIGGER_3 Trigger', 0) " .. close(SEE, LIFT) },
    { id = 33, speaker = "Player", line = "ReplyHopOn" },

    { id = 40, line = "OskarHome", condition = waiting(HOME), links = { 41 },
      script = paid(HOME, 33) .. close(HOME, CALL) .. " Relation('Oskar', 10)" },
    { id = 41, speaker = "Player", line = "ReplyBye" },

    { id = 50, line = "OskarPlanksThanks", condition = waiting(PLANKS), links = { 51 },
      script = paid(PLANKS, 41) .. "ChangeItem('Plank', -6) " .. close(PLANKS) .. " Relation('Oskar', 5)" },
    { id = 51, speaker = "Player", line = "ReplyHereYouGo" },

    { id = 60, line = "OskarCleanerTip", condition = active(CLEANER), links = { 61 } },
    { id = 70, line = "OskarPondWait", condition = active(POND), links = { 61 } },
    { id = 80, line = "OskarBenchWait", condition = active(BENCH), links = { 61 } },
    { id = 90, line = "OskarPlanksAsk", condition = active(PLANKS), links = { 61 } },
    { id = 61, speaker = "Player", line = "ReplyThankYou" },
  }),
  chat("Oskar", { { "OskarTalkStones", about("quest_state('%s') == 'Success'", HOME) }, { "OskarTalkWind" } }),
  gift "Oskar",

  -- On the way up to the mill with Oskar on board: his doorstep counts the visit that ends the ride.
  talk("OskarDoorstep", "Oskar", {
    { id = 0, links = { 1 } },
    { id = 1, line = "OskarLetMeDown", condition = active(LIFT) },
  }),

  -- Vera's call comes by phone, and in person it goes just the same.
  talk("VeraQuests", "Vera", {
    { id = 0, links = { 10, 20, 40, 30 } },
    { id = 10, line = "VeraCallHello", condition = followed(CALL), links = { 11 } },
    { id = 11, speaker = "Player", line = "ReplyHello", links = { 12 } },
    { id = 12, line = "VeraCallBoard", links = { 13 } },
    { id = 13, line = "VeraCallOrders", links = { 14 }, script = close(CALL, NEIGHBOURS) },
    { id = 14, speaker = "Player", line = "ReplyOnMyWay" },

    -- Her friendship closes the chapter, and Ilya calls next.
    { id = 20, line = "VeraFriends", condition = waiting(NEIGHBOURS), links = { 21 },
      script = paid(NEIGHBOURS, 36) .. close(NEIGHBOURS, WORKS_CALL) .. " Relation('Vera', 5)" },
    { id = 21, speaker = "Player", line = "ReplyThankYou" },

    { id = 30, line = "VeraBoardTip", condition = active(NEIGHBOURS), links = { 31 } },
    { id = 31, speaker = "Player", line = "ReplyGladly" },

    -- The parcel of her letter, handed over at the post office.
    { id = 40, line = "VeraParcelHere", condition = PARCEL_WAITING .. " ~= false", links = { 41 } },
    { id = 41, speaker = "Player", line = "VeraParcelReply", links = { 42 } },
    { id = 42, line = "VeraParcelBye", links = { 43 },
      script = "set_quest_state(" .. PARCEL_WAITING .. ", 'Success') Relation('Vera', 3)" },
    { id = 43, speaker = "Player", line = "ReplyThankYou" },
  }),
  chat("Vera", { { "VeraTalkTown", about("quest_state('%s') == 'Success'", NEIGHBOURS) }, { "VeraTalkLetters" } }),
  gift "Vera",

  -- Ilya tells of the Works once the player has seen the road to them closed; later he calls from
  -- there, meets the player in the yard and sends them from one puzzle to the next.
  talk("IlyaQuests", "Ilya", {
    { id = 0, links = { 10, 20, 30, 40, 50, 60, 70, 100, 105, 110, 120, 80, 90, 140, 150, 160, 170, 180, 190, 200 } },
    { id = 10, line = "IlyaRoadTold", condition = "variable('2 TRIGGER_4 Trigger') >= 1; variable('IlyaToldOfWorks') == 0; "
      .. about("quest_state('%s') == 'Unassigned'", WORKS_CALL),
      links = { 11 }, script = "set_variable('IlyaToldOfWorks', true)" },
    { id = 11, line = "IlyaRoadLater", links = { 12 } },
    { id = 12, speaker = "Player", line = "ReplyThankYou" },

    -- On the phone: he has gone up ahead, and opened the road.
    { id = 20, line = "IlyaCallHello", condition = followed(WORKS_CALL), links = { 21 } },
    { id = 21, speaker = "Player", line = "ReplyHello", links = { 22 } },
    { id = 22, line = "IlyaCallPoison", links = { 23 } },
    { id = 23, line = "IlyaCallRoad", links = { 24 }, script = close(WORKS_CALL, WORKS_YARD) },
    { id = 24, speaker = "Player", line = "ReplyOnMyWay" },

    { id = 30, line = "IlyaYardWelcome", condition = waiting(WORKS_YARD), links = { 31 } },
    { id = 31, speaker = "Player", line = "IlyaYardAsk", links = { 32 } },
    { id = 32, line = "IlyaYardPipes", links = { 33 },
      script = paid(WORKS_YARD, 51) .. close(WORKS_YARD, WORKS_PIPES) .. " Relation('Ilya', 5)" },
    { id = 33, speaker = "Player", line = "ReplyOnMyWay" },

    { id = 40, line = "IlyaPipesTip", condition = active(WORKS_PIPES), links = { 71 } },
    { id = 50, line = "IlyaSortTip", condition = active(WORKS_SORT), links = { 71 } },
    { id = 60, line = "IlyaVirusTip", condition = active(WORKS_VIRUS), links = { 71 } },

    -- The rest of the hall is locked, and the hack has woken the guards outside.
    { id = 70, line = "IlyaLockedThanks", condition = waiting(WORKS_LOCKED), links = { 72 } },
    { id = 72, line = "IlyaLockedRest", links = { 73 },
      script = paid(WORKS_LOCKED, 55) .. close(WORKS_LOCKED, WORKS_GUARDS) .. " Relation('Ilya', 10)" },
    { id = 73, speaker = "Player", line = "IlyaLockedReply", links = { 74 } },
    { id = 74, line = "IlyaGuardsPlan", links = { 75 } },
    { id = 75, speaker = "Player", line = "ReplyOnMyWay" },
    { id = 71, speaker = "Player", line = "ReplyThankYou" },

    -- While the guards are in the way: a tip first, and to one who comes back, his pass card.
    { id = 80, line = "IlyaGuardsTip", condition = active(WORKS_GUARDS) .. "; variable('IlyaGuardsTipped') == 0",
      script = "set_variable('IlyaGuardsTipped', true)", links = { 81 } },
    { id = 81, speaker = "Player", line = "ReplyThankYou" },
    { id = 90, line = "IlyaPassOffer", condition = GUARDS_AWAKE .. "; " .. NO_PASS .. "; "
      .. about("not (quest_state('%s') == 'Active' and variable('IlyaGuardsTipped') == 0)", WORKS_GUARDS), links = { 91 } },
    { id = 91, speaker = "Player", line = "IlyaPassAsk", links = { 92 } },
    { id = 92, line = "IlyaPassLend", script = LEND_PASS, links = { 71 } },

    -- Room by room, to the main computer.
    { id = 140, line = "IlyaFuseTip", condition = active(WORKS_FUSE), links = { 71 } },
    { id = 150, line = "IlyaRoomTwoTip", condition = active(WORKS_ROOM_TWO), links = { 71 } },
    { id = 160, line = "IlyaControlTip", condition = active(WORKS_CONTROL), links = { 71 } },
    { id = 170, line = "IlyaComputerTip", condition = active(WORKS_COMPUTER), links = { 71 } },

    -- The first goods, and the waste that comes with them: then what the storages do when full.
    { id = 100, line = "IlyaGoodsLook", condition = waiting(WORKS_GOODS) .. "; " .. HOLDS_SLUDGE, links = { 101 } },
    { id = 101, speaker = "Player", line = "IlyaGoodsAsk", links = { 102 } },
    { id = 102, line = "IlyaOverflowWarn", links = { 75 },
      script = paid(WORKS_GOODS, 61) .. close(WORKS_GOODS, WORKS_OVERFLOW) .. " Relation('Ilya', 5)" },
    { id = 180, line = "IlyaGoodsTip", condition = active(WORKS_GOODS), links = { 71 } },
    { id = 105, line = "IlyaSludgeAsk", condition = waiting(WORKS_GOODS), links = { 71 } },

    { id = 110, line = "IlyaOverflowThanks", condition = waiting(WORKS_OVERFLOW), links = { 111 } },
    { id = 111, speaker = "Player", line = "IlyaOverflowReply", links = { 112 } },
    { id = 112, line = "IlyaClearAsk", links = { 75 },
      script = paid(WORKS_OVERFLOW, 62) .. close(WORKS_OVERFLOW, WORKS_CLEAR) .. " Relation('Ilya', 5)" },
    { id = 190, line = "IlyaOverflowTip", condition = active(WORKS_OVERFLOW), links = { 71 } },

    -- The river runs clear, and the chapter ends; the pass card is the player's to keep.
    { id = 120, line = "IlyaClearLook", condition = waiting(WORKS_CLEAR), links = { 121 } },
    { id = 121, speaker = "Player", line = "IlyaClearReply", links = { 122 } },
    { id = 122, line = "IlyaClearThanks", links = { 123 },
      script = paid(WORKS_CLEAR, 63) .. close(WORKS_CLEAR) .. " " .. LEND_PASS .. " Relation('Ilya', 15)" },
    { id = 123, speaker = "Player", line = "IlyaClearBye" },
    { id = 200, line = "IlyaClearTip", condition = active(WORKS_CLEAR), links = { 71 } },
  }),
  chat("Ilya", {
    { "IlyaTalkClear", about("quest_state('%s') == 'Success'", WORKS_CLEAR) },
    { "IlyaTalkHum", about("quest_state('%s') == 'Success'", WORKS_COMPUTER) },
    { "IlyaTalkPlans", about("quest_state('%s') == 'Success'", WORKS_LOCKED) },
    { "IlyaTalkRiver", about("quest_state('%s') == 'Success'", POND) },
    { "IlyaTalkGears" },
  }),
  gift "Ilya",

  talk("PipQuests", "Pip", {
    { id = 0, links = { 10, 20, 30, 40, 90 } },
    { id = 10, line = "PipAuntSent", condition = waiting(HELLO_PIP), links = { 11 } },
    { id = 11, line = "PipSecret", links = { 12 }, script = paid(HELLO_PIP, 40) .. close(HELLO_PIP) },
    { id = 12, speaker = "Player", line = "ReplyThankYou" },

    { id = 20, line = "PipHint", condition = active(MARKET), links = { 21 } },
    { id = 21, speaker = "Player", line = "PipHintReply" },
    { id = 30, line = "PipCleaner", condition = active(CLEANER) },
    { id = 40, line = "PipVera", condition = active(NEIGHBOURS) },
    { id = 90, line = "PipHello", condition = STORY_BEGUN },
  }),
}

return { quests = quests, conversations = conversations }
