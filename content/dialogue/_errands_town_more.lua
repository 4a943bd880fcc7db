-- The second errands of Mila, Vera and Pip (quests/errands_town_more.lua), as the quest log and the
-- people tell them. Each person asks for the first of their second chain once the last of the
-- first is done, in a quest talk that starts it; the next starts as that one is handed in. The
-- lines are added to the people's quest talks (see `talks` below), after their first errands, and
-- to the player's thought at the lookout, which Pip's errand sends them to. Lines are keys of
-- strings/Dialogue.

local scripts = require "_quest_scripts"
local quest, about, waiting, active, done, unassigned, paid, close = scripts.quest, scripts.about, scripts.waiting, scripts.active, scripts.done, scripts.unassigned, scripts.paid, scripts.close

local BED, TOMATOES, SEEDS = "Mila. Room for tomatoes", "Mila. Tomatoes for the stall", "Mila. Seeds for the spring"
local PARCEL, POST = "Vera. A parcel for the mill", "Vera. Post for the Works"
local LOOKOUT, WORD = "Pip. The view from the lookout", "Pip. A word for Mila"
-- The last of each person's first chain.
local HERBS, UPRIVER, KITE = "Mila. Herbs for Vera", "Vera. Post upriver", "Pip. A kite"

local quests = {
  quest(BED, 140, "RoomForTomatoes"),
  quest(TOMATOES, 141, "TomatoesForTheStall"),
  quest(SEEDS, 142, "SeedsForTheSpring"),
  quest(PARCEL, 145, "ParcelForTheMill"),
  quest(POST, 146, "PostForTheWorks"),
  quest(LOOKOUT, 150, "ViewFromTheLookout"),
  quest(WORD, 151, "WordForMila"),
}

--- Starts the quest, as the person asks for it.
local function start(name) return about("set_quest_state('%s', 'Active')", name) end

--- Once the quest before is done, while this one has not begun.
local function after(before, name) return done(before) .. "; " .. unassigned(name) end

--- While none of Ilya's chapter quests waits for him: those come first in his talk.
local function ilya_free()
  local lines = {}
  for _, name in ipairs { "Ilya. Locked doors", "Ilya. Goods and waste", "Ilya. An overflow", "Ilya. The river runs clear" } do
    table.insert(lines, about("quest_state('%s') ~= 'ReturnToNPC'", name))
  end
  return table.concat(lines, "; ")
end

local talks = {
  MilaQuests = { opening = { { after = 550, ids = { 1400, 1420, 1410, 1430, 1435, 1440, 1450 } } }, entries = {
    -- The tomatoes, which she takes; then she asks for seeds from the ones left.
    { id = 1400, line = "MilaTomatoesThanks", condition = waiting(TOMATOES), links = { 1401 },
      script = paid(TOMATOES, 141) .. "ChangeItem('Tomato', -4) " .. close(TOMATOES, SEEDS) .. " Relation('Mila', 5)" },
    { id = 1401, line = "MilaSpringSeedsAsk", links = { 1402 } },
    { id = 1402, speaker = "Player", line = "ReplyGladly" },

    { id = 1410, line = "MilaSpringSeedsThanks", condition = waiting(SEEDS), links = { 1411 },
      script = paid(SEEDS, 142) .. "ChangeItem('TomatoSeeds', -6) " .. close(SEEDS) .. " Relation('Mila', 5)" },
    { id = 1411, speaker = "Player", line = "ReplyThankYou" },

    -- Pip's word, passed on.
    { id = 1420, line = "MilaPipsWord", condition = waiting(WORD), links = { 1421 },
      script = paid(WORD, 151) .. close(WORD) .. " Relation('Mila', 3)" },
    { id = 1421, speaker = "Player", line = "MilaPipsWordReply", links = { 1422 } },
    { id = 1422, line = "MilaPipsWordBye" },

    -- The bed first: the tomatoes start as it stands.
    { id = 1430, line = "MilaTomatoesAsk", condition = after(HERBS, BED), script = start(BED), links = { 1432 } },
    { id = 1432, line = "MilaBedAsk", links = { 1431 } },
    { id = 1431, speaker = "Player", line = "ReplyGladly" },
    { id = 1435, line = "MilaBedTip", condition = active(BED), links = { 1441 } },
    { id = 1440, line = "MilaTomatoesTip", condition = active(TOMATOES), links = { 1441 } },
    { id = 1441, speaker = "Player", line = "ReplyOnMyWay" },
    { id = 1450, line = "MilaSpringSeedsTip", condition = active(SEEDS), links = { 1441 } },
  } },

  VeraQuests = { opening = { { after = 550, ids = { 1450, 1460, 1470 } } }, entries = {
    { id = 1450, line = "VeraParcelMillAsk", condition = after(UPRIVER, PARCEL), script = start(PARCEL), links = { 1451 } },
    { id = 1451, speaker = "Player", line = "ReplyOnMyWay" },
    { id = 1460, line = "VeraParcelMillTip", condition = waiting(PARCEL), links = { 1451 } },
    { id = 1470, line = "VeraPostWorksTip", condition = waiting(POST), links = { 1451 } },
  } },

  -- The parcel, at the mill: he sends a note of his own up the road, as a neighbour would. It comes
  -- with his other hand-ins, before his tips on what is under way.
  OskarQuests = { opening = { { after = 50, ids = { 1450 } } }, entries = {
    { id = 1450, line = "OskarParcelThanks", condition = waiting(PARCEL), links = { 1451 },
      script = paid(PARCEL, 145) .. close(PARCEL, POST) .. " Relation('Oskar', 3) Relation('Vera', 3)" },
    { id = 1451, speaker = "Player", line = "ReplyHereYouGo", links = { 1452 } },
    { id = 1452, line = "OskarPostWorksAsk", links = { 1453 } },
    { id = 1453, speaker = "Player", line = "ReplyOnMyWay" },
  } },

  IlyaQuests = { opening = { { after = 30, ids = { 1460 } } }, entries = {
    { id = 1460, line = "IlyaPostWorksThanks", condition = waiting(POST) .. "; " .. ilya_free(), links = { 1461 },
      script = paid(POST, 146) .. close(POST) .. " Relation('Ilya', 3) Relation('Vera', 3)" },
    { id = 1461, speaker = "Player", line = "IlyaPostWorksReply", links = { 1462 } },
    { id = 1462, line = "IlyaPostWorksBye" },
  } },

  PipQuests = { opening = { { after = 580, ids = { 1500, 1510, 1520, 1530 } } }, entries = {
    { id = 1500, line = "PipLookoutAsk", condition = after(KITE, LOOKOUT), script = start(LOOKOUT), links = { 1501 } },
    { id = 1501, speaker = "Player", line = "ReplyGladly" },
    { id = 1510, line = "PipLookoutTip", condition = active(LOOKOUT), links = { 1511 } },
    { id = 1511, speaker = "Player", line = "ReplyOnMyWay" },
    { id = 1520, line = "PipWordAsk", condition = after(LOOKOUT, WORD), script = start(WORD), links = { 1521 } },
    { id = 1521, line = "PipWordShy", links = { 1501 } },
    { id = 1530, line = "PipWordTip", condition = waiting(WORD), links = { 1511 } },
  } },

  -- At the lookout, sent by Pip: this comes before the first visit's thoughts, which the errand's
  -- new count of visits would bring back.
  HollowLookout = { opening = { { after = 0, ids = { 1500 } } }, entries = {
    { id = 1500, line = "LookoutRiver", condition = active(LOOKOUT), links = { 1501 } },
    { id = 1501, line = "LookoutRiverPip" },
  } },
}

return { quests = quests, conversations = {}, talks = talks }
