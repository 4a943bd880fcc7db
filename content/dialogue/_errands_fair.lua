-- The fifth errands of Vera, Mila and Oskar (quests/errands_fair.lua), the spring fair, as the quest
-- log and the people tell them. Vera asks for the first once the Works' orders are taken; Pip asks
-- for the stone once the stalls are asked for; the stalls in, Vera starts Mila's tea table and the
-- friendship with Oskar; Oskar, a good enough friend, asks for the hearth; the tea in, Mila asks for
-- prizes; and once the hearth and the prizes are both in, Vera's word for Oskar starts, which she
-- gives at the talk after. The lines are keys of strings/Dialogue.

local scripts = require "_quest_scripts"
local quest, about, waiting, active, done, unassigned, paid, close, start = scripts.quest, scripts.about,
  scripts.waiting, scripts.active, scripts.done, scripts.unassigned, scripts.paid, scripts.close, scripts.start

local STALLS, STONE, TEA, FRIEND = "Vera. Stalls for the fair", "Pip. The stone that shatters", "Mila. A tea table",
  "Vera. A friend at the mill"
local HEARTH, PRIZES, OPENS = "Oskar. A hearth on the square", "Mila. Prizes for the contest", "Vera. The fair opens"
--- The last of Vera's post: her answer up to the Works.
local WORKS = "Vera. Orders from the Works"

local quests = {
  quest(STALLS, 320, "StallsForTheFair"),
  quest(STONE, 321, "TheStoneThatShatters"),
  quest(TEA, 322, "ATeaTable"),
  quest(FRIEND, 323, "AFriendAtTheMill"),
  quest(HEARTH, 324, "AHearthOnTheSquare"),
  quest(PRIZES, 325, "PrizesForTheContest"),
  quest(OPENS, 326, "TheFairOpens"),
}

--- Vera's word for Oskar starts once the other of the fair's last two is in as well.
local function opens_once(other) return about("if quest_state('%s') == 'Success' then ", other) .. start(OPENS) .. " end" end

local conversations = {
  -- The spot before the stone that shatters: the player's thought, the first time it is come to on
  -- Pip's errand. The counter is raised before it starts, and the errand set it to nothing.
  { title = "ShatteringStone", actor = "Player", conversant = "Player", entries = {
    { id = 0, links = { 1 } },
    { id = 1, line = "FairStoneThought", condition = "variable('2 TRIGGER_5 Trigger') <= 1; " .. active(STONE), links = { 2 } },
    { id = 2, line = "FairStoneLuck" },
  } },
}

local talks = {
  VeraQuests = { opening = { { after = 2856, ids = { 3260, 3210, 3200, 3220, 3230, 3240, 3250 } } }, entries = {
    -- Her post done, the fair.
    { id = 3200, line = "VeraFairAsk", condition = done(WORKS) .. "; " .. unassigned(STALLS), script = start(STALLS), links = { 3201 } },
    { id = 3201, line = "VeraFairStalls", links = { 3202 } },
    { id = 3202, speaker = "Player", line = "ReplyGladly" },

    -- The boards in: Mila's table, and Oskar, who keeps away from crowds.
    { id = 3210, line = "VeraStallsThanks", condition = waiting(STALLS), links = { 3211 },
      script = paid(STALLS, 320) .. "ChangeItem('Plank', -6) " .. close(STALLS, TEA, FRIEND) .. " Relation('Vera', 5)" },
    { id = 3211, line = "VeraFairTea", links = { 3212 } },
    { id = 3212, line = "VeraFairOskar", links = { 3213 } },
    { id = 3213, speaker = "Player", line = "VeraFairOskarReply", links = { 3214 } },
    { id = 3214, line = "VeraFairOskarHow", links = { 3215 } },
    { id = 3215, speaker = "Player", line = "ReplyOnMyWay" },

    -- The hearth's stone, and once the prizes are in as well, her word for Oskar.
    { id = 3260, line = "VeraHearthThanks", condition = waiting(HEARTH), links = { 3261 },
      script = paid(HEARTH, 324) .. "ChangeItem('Stone', -6) " .. close(HEARTH) .. " " .. opens_once(PRIZES) .. " Relation('Vera', 5)" },
    { id = 3261, speaker = "Player", line = "ReplyThankYou" },
    { id = 3220, line = "VeraOpensAsk", condition = waiting(OPENS), links = { 3215 } },

    { id = 3230, line = "VeraStallsTip", condition = active(STALLS), links = { 3215 } },
    { id = 3240, line = "VeraFriendTip", condition = active(FRIEND), links = { 3215 } },
    { id = 3250, line = "VeraHearthTip", condition = active(HEARTH), links = { 3215 } },
  } },

  MilaQuests = { opening = { { after = 2690, ids = { 3200, 3210, 3220, 3230 } } }, entries = {
    { id = 3200, line = "MilaFairTeaThanks", condition = waiting(TEA), links = { 3201 },
      script = paid(TEA, 322) .. "ChangeItem('Tea', -2) " .. close(TEA, PRIZES) .. " Relation('Mila', 5)" },
    { id = 3201, line = "MilaPrizesAsk", links = { 3202 } },
    { id = 3202, speaker = "Player", line = "ReplyGladly" },

    { id = 3210, line = "MilaPrizesThanks", condition = waiting(PRIZES), links = { 3211 },
      script = paid(PRIZES, 325) .. "ChangeItem('GrowMix', -2) " .. close(PRIZES) .. " " .. opens_once(HEARTH) .. " Relation('Mila', 5)" },
    { id = 3211, speaker = "Player", line = "ReplyThankYou" },

    { id = 3220, line = "MilaFairTeaTip", condition = active(TEA), links = { 3221 } },
    { id = 3221, speaker = "Player", line = "ReplyOnMyWay" },
    { id = 3230, line = "MilaPrizesTip", condition = active(PRIZES), links = { 3221 } },
  } },

  OskarQuests = { opening = { { after = 2670, ids = { 3200, 3210, 3220, 3230 } } }, entries = {
    -- Vera's word: the fair is ready for him.
    { id = 3200, line = "OskarFairOpens", condition = waiting(OPENS), links = { 3201 },
      script = paid(OPENS, 326) .. close(OPENS) .. " Relation('Oskar', 5)" },
    { id = 3201, speaker = "Player", line = "OskarFairOpensReply", links = { 3202 } },
    { id = 3202, line = "OskarFairFlour", links = { 3203 } },
    { id = 3203, speaker = "Player", line = "ReplyBye" },

    -- A good enough friend: he will come, and bake, if the square has a hearth.
    { id = 3210, line = "OskarFairYes", condition = done(FRIEND) .. "; " .. unassigned(HEARTH), script = start(HEARTH), links = { 3211 } },
    { id = 3211, line = "OskarHearthAsk", links = { 3212 } },
    { id = 3212, speaker = "Player", line = "ReplyGladly" },

    { id = 3220, line = "OskarFairShy", condition = active(FRIEND), links = { 3221 } },
    { id = 3221, speaker = "Player", line = "ReplyOnMyWay" },
    { id = 3230, line = "OskarHearthTip", condition = active(HEARTH), links = { 3221 } },
  } },

  PipQuests = { opening = { { after = 2660, ids = { 3200, 3210 } } }, entries = {
    { id = 3200, line = "PipFairStoneAsk", condition = about("quest_state('%s') ~= 'Unassigned'", STALLS) .. "; " .. unassigned(STONE),
      script = start(STONE), links = { 3201 } },
    { id = 3201, line = "PipFairStoneHow", links = { 3202 } },
    { id = 3202, speaker = "Player", line = "ReplyGladly" },
    { id = 3210, line = "PipFairStoneTip", condition = active(STONE), links = { 3211 } },
    { id = 3211, speaker = "Player", line = "ReplyOnMyWay" },
  } },
}

return { quests = quests, conversations = conversations, talks = talks }
