-- The third errands of Oskar, Ilya and Pixel, as the quest log and the people tell them
-- (quests/errands_upriver_third.lua). Ilya's opens in his quest talk once his answer has reached
-- Oskar, and Oskar's once Ilya has heard his invitation and given it; the lines are added to the
-- talks of _chapters.lua after those of the second errands (dialogue/_errands_upriver_more.lua), so
-- that anything older is handed in first.

local scripts = require "_quest_scripts"
local quest, waiting, active, done, unassigned, paid, close = scripts.quest, scripts.waiting,
  scripts.active, scripts.done, scripts.unassigned, scripts.paid, scripts.close

local RIVER_PIPES, COPPER, FURNACE_PIPES = "Ilya. Round the old outfall", "Ilya. Copper from the old pipes",
  "Ilya. Steam pipes for the furnace"
local SAILS, SAILS_TURN = "Oskar. Copper for the sails", "Oskar. The sails turn"
local BREAD = "Pixel. Bread for the night shift"
--- The last of each person's second errands: Oskar's invitation, and Ilya's answer to it.
local OSKARS_LAST, ILYAS_LAST = "Oskar. Supper at the mill", "Ilya. An answer for Oskar"

local quests = {
  quest(RIVER_PIPES, 200, "RoundTheOldOutfall"),
  quest(COPPER, 201, "CopperFromTheOldPipes"),
  quest(FURNACE_PIPES, 202, "SteamPipesForTheFurnace"),
  quest(SAILS, 205, "CopperForTheSails"),
  quest(SAILS_TURN, 206, "TheSailsTurn"),
  quest(BREAD, 210, "BreadForTheNightShift"),
}

local start = scripts.start
--- While none of Ilya's chapter quests waits for him: those come first.
local ILYAS_CHAPTER = scripts.ilyas_chapter_handed_in
--- The boards are in the hall, behind the guards: he lends his pass card to one who has none.
local LEND_PASS = "if IsContains('FactoryPass') == 0 then ChangeItem('FactoryPass', 1) end"

local talks = {
  IlyaQuests = { opening = { { after = 550, ids = { 2400, 2410, 2420, 2430, 2440, 2450 } } }, entries = {
    -- The copper of the old pipes, once the river runs through the new ones: two ingots for Oskar.
    { id = 2400, line = "IlyaCopperGive", condition = waiting(COPPER) .. "; " .. ILYAS_CHAPTER, links = { 2401 },
      script = paid(COPPER, 201) .. close(COPPER) .. " Relation('Ilya', 3)" },
    { id = 2401, speaker = "Player", line = "IlyaCopperReply" },

    -- Pixel's loaves, and Oskar's news, after which the furnace's pipes are next.
    { id = 2410, line = "IlyaBreadThanks", condition = waiting(BREAD) .. "; " .. ILYAS_CHAPTER, links = { 2411 },
      script = paid(BREAD, 210) .. "ChangeItem('Bread', -2) " .. close(BREAD) .. " Relation('Ilya', 3)" },
    { id = 2411, speaker = "Player", line = "ReplyGladToHelp" },
    { id = 2420, line = "IlyaSailsThanks", condition = waiting(SAILS_TURN) .. "; " .. ILYAS_CHAPTER, links = { 2421 },
      script = paid(SAILS_TURN, 206) .. close(SAILS_TURN, FURNACE_PIPES) .. " Relation('Ilya', 5) " .. LEND_PASS },
    { id = 2421, line = "IlyaFurnaceAsk", links = { 2422 } },
    { id = 2422, speaker = "Player", line = "ReplyGladly" },

    -- His second errands done, and the last of the poison still in the river.
    { id = 2430, line = "IlyaRiverPipesAsk", condition = done(ILYAS_LAST) .. "; " .. unassigned(RIVER_PIPES)
      .. "; " .. ILYAS_CHAPTER, links = { 2431 }, script = start(RIVER_PIPES) .. " " .. LEND_PASS },
    { id = 2431, speaker = "Player", line = "ReplyOnMyWay" },
    { id = 2440, line = "IlyaRiverPipesWait", condition = active(RIVER_PIPES) .. "; " .. ILYAS_CHAPTER, links = { 2431 },
      script = LEND_PASS },
    { id = 2450, line = "IlyaFurnaceWait", condition = active(FURNACE_PIPES) .. "; " .. ILYAS_CHAPTER, links = { 2431 },
      script = LEND_PASS },
  } },

  OskarQuests = { opening = { { after = 440, ids = { 2500, 2510, 2520 } } }, entries = {
    -- The copper: the sails are mended, Pixel thinks of the night shift, and Oskar of Ilya.
    { id = 2500, line = "OskarSailsThanks", condition = waiting(SAILS), links = { 2501 },
      script = paid(SAILS, 205) .. "ChangeItem('Ingot', -2) " .. close(SAILS, SAILS_TURN) .. " Relation('Oskar', 5)" },
    { id = 2501, speaker = "Pixel", line = "PixelBreadForTheShift", links = { 2502 }, script = start(BREAD) },
    { id = 2502, line = "OskarSailsNews", links = { 2503 } },
    { id = 2503, speaker = "Player", line = "ReplyOnMyWay" },

    -- His second errands done and answered, he tells of his sails.
    { id = 2510, line = "OskarSailsAsk", condition = done(OSKARS_LAST) .. "; " .. done(ILYAS_LAST) .. "; "
      .. unassigned(SAILS), links = { 2511 }, script = start(SAILS) },
    { id = 2511, speaker = "Player", line = "ReplyGladly" },
    { id = 2520, line = "OskarSailsTip", condition = active(SAILS), links = { 2521 } },
    { id = 2521, speaker = "Player", line = "ReplyOnMyWay" },
  } },
}

return { quests = quests, conversations = {}, talks = talks }
