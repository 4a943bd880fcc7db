-- The second errands of Oskar, Ilya and Pixel, as the quest log and the people tell them
-- (quests/errands_upriver_more.lua). Each person's opens in their quest talk once their first
-- errands are all done; the lines are added to the talks of _chapters.lua after those of the first
-- errands (dialogue/_errands_upriver.lua), so that anything older is handed in first.

local scripts = require "_quest_scripts"
local quest, waiting, active, done, unassigned, paid, close = scripts.quest, scripts.waiting,
  scripts.active, scripts.done, scripts.unassigned, scripts.paid, scripts.close

local TOMATOES, SUPPER = "Oskar. A taste of summer", "Oskar. Supper at the mill"
local SEEDS = "Pixel. Seeds of summer"
local WORKS_TOMATOES, EMBER, ANSWER = "Ilya. Tomatoes for the night shift", "Ilya. The ember stone",
  "Ilya. An answer for Oskar"
--- The last of each person's first errands.
local OSKARS_LAST, ILYAS_LAST = "Oskar. Planks for the Works", "Ilya. Bricks for the furnace"

local quests = {
  quest(TOMATOES, 160, "TasteOfSummer"),
  quest(SUPPER, 161, "SupperAtTheMill"),
  quest(SEEDS, 165, "SeedsOfSummer"),
  quest(WORKS_TOMATOES, 170, "TomatoesForTheNightShift"),
  quest(EMBER, 171, "TheEmberStone"),
  quest(ANSWER, 172, "AnswerForOskar"),
}

local start = scripts.start
--- While none of Ilya's chapter quests waits for him: those come first.
local ILYAS_CHAPTER = scripts.ilyas_chapter_handed_in

local talks = {
  OskarQuests = { opening = { { after = 250, ids = { 400, 410, 420, 430, 440 } } }, entries = {
    -- His first errands done, he asks for tomatoes, such as his mother grew by the mill.
    { id = 400, line = "OskarTomatoesAsk", condition = done(OSKARS_LAST) .. "; " .. unassigned(TOMATOES), links = { 401 },
      script = start(TOMATOES) },
    { id = 401, speaker = "Player", line = "ReplyGladly" },

    -- The tomatoes; Pixel chimes in about seeds, and Oskar thinks of asking Ilya to supper.
    { id = 410, line = "OskarTomatoesThanks", condition = waiting(TOMATOES), links = { 411 },
      script = paid(TOMATOES, 160) .. "ChangeItem('Tomato', -3) " .. close(TOMATOES, SUPPER) .. " Relation('Oskar', 5)" },
    { id = 411, speaker = "Pixel", line = "PixelSeedsOfSummer", links = { 412 }, script = start(SEEDS) },
    { id = 412, line = "OskarSupperAsk", links = { 413 } },
    { id = 413, speaker = "Player", line = "OskarSupperReply" },

    -- Ilya's answer, brought down from the Works.
    { id = 420, line = "OskarAnswerThanks", condition = waiting(ANSWER), links = { 421 },
      script = paid(ANSWER, 172) .. close(ANSWER) .. " Relation('Oskar', 5) Relation('Ilya', 3)" },
    { id = 421, speaker = "Player", line = "ReplyGladToHelp" },

    -- While they are under way; the words to carry wait for the one they are for at once.
    { id = 430, line = "OskarTomatoesTip", condition = active(TOMATOES), links = { 431 } },
    { id = 431, speaker = "Player", line = "ReplyOnMyWay" },
    { id = 440, line = "OskarSupperWait", condition = waiting(SUPPER), links = { 431 } },
  } },

  IlyaQuests = { opening = { { after = 310, ids = { 500, 510 } }, { after = 350, ids = { 520, 530, 540, 550 } } }, entries = {
    -- Oskar's invitation.
    { id = 500, line = "IlyaSupperThanks", condition = waiting(SUPPER) .. "; " .. ILYAS_CHAPTER, links = { 501 },
      script = paid(SUPPER, 161) .. close(SUPPER) .. " Relation('Ilya', 5)" },
    { id = 501, speaker = "Player", line = "IlyaSupperReply" },

    -- The tomatoes for the night shift; then ore from Millbrook on the way down, and his answer for
    -- Oskar, which follows the ore by itself.
    { id = 510, line = "IlyaTomatoesThanks", condition = waiting(WORKS_TOMATOES) .. "; " .. ILYAS_CHAPTER, links = { 511 },
      script = paid(WORKS_TOMATOES, 170) .. "ChangeItem('Tomato', -2) " .. close(WORKS_TOMATOES, EMBER)
        .. " Relation('Ilya', 5)" },
    { id = 511, speaker = "Player", line = "ReplyHereYouGo", links = { 512 } },
    { id = 512, line = "IlyaEmberAsk", links = { 513 } },
    { id = 513, speaker = "Player", line = "ReplyOnMyWay" },

    -- His first errands done, he has heard of the tomatoes.
    { id = 520, line = "IlyaTomatoesAsk", condition = done(ILYAS_LAST) .. "; " .. unassigned(WORKS_TOMATOES), links = { 521 },
      script = start(WORKS_TOMATOES) },
    { id = 521, speaker = "Player", line = "ReplyGladly" },
    { id = 530, line = "IlyaTomatoesWait", condition = active(WORKS_TOMATOES), links = { 531 } },
    { id = 531, speaker = "Player", line = "ReplyOnMyWay" },
    { id = 540, line = "IlyaEmberWait", condition = active(EMBER), links = { 531 } },
    { id = 550, line = "IlyaAnswerWait", condition = waiting(ANSWER), links = { 531 } },
  } },
}

return { quests = quests, conversations = {}, talks = talks }
