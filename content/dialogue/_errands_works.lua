-- Ilya's and Pixel's fifth errands (quests/errands_works.lua), as the quest log and the people tell
-- them: the old trash robot by its charger, mended and set to work for the valley. Ilya asks for its
-- parts once his tank holds and the grove is green, and Pixel chimes in with a round to map and
-- carrots to grow; the parts, the round and the carrots are handed in to him in any order, and
-- once all three are in, his word for Vera and a lamp for her follow at the next talk. The lines are added to his
-- quest talk and to Vera's.

local scripts = require "_quest_scripts"
local quest, waiting, active, done, unassigned, paid, close, start = scripts.quest, scripts.waiting,
  scripts.active, scripts.done, scripts.unassigned, scripts.paid, scripts.close, scripts.start

local PARTS, ROUND = "Ilya. Parts for an old robot", "Pixel. A round for the robot"
local LESSON, MAPPED = "Pixel. What goes where", "Pixel. The round is mapped"
local CARROTS, ROAD = "Pixel. Carrots for Ilya", "Ilya. A robot on the road"
local LAMP = "Ilya. A lamp at the turning"
--- The last of Ilya's fourth errands, and of Pixel's.
local TANK_HOLDS, GROVE_WHOLE = "Ilya. The tank holds", "Oskar. The grove made whole"

local quests = {
  quest(PARTS, 300, "PartsForAnOldRobot"),
  quest(ROUND, 301, "ARoundForTheRobot"),
  quest(LESSON, 302, "WhatGoesWhere"),
  quest(MAPPED, 303, "TheRoundIsMapped"),
  quest(CARROTS, 304, "CarrotsForIlya"),
  quest(ROAD, 305, "ARobotOnTheRoad"),
  quest(LAMP, 306, "ALampAtTheTurning"),
}

local ILYAS_CHAPTER = scripts.ilyas_chapter_handed_in

--- The word for Vera and her lamp start once the other two hand-ins are in as well.
local function road_once(first, second)
  return scripts.about("if quest_state('%s') == 'Success' and ", first)
    .. scripts.about("quest_state('%s') == 'Success' then ", second) .. start(ROAD) .. " " .. start(LAMP) .. " end"
end

--- A condition of his talk, once his chapter's own quests are seen to.
local function his(condition) return condition .. "; " .. ILYAS_CHAPTER end

local talks = {
  IlyaQuests = { opening = { { after = 550, ids = { 3000, 3010, 3020, 3030, 3040, 3050, 3060, 3070, 3080, 3085 } } }, entries = {
    -- The hand-ins first, in whatever order they come.
    { id = 3000, line = "IlyaPartsThanks", condition = his(waiting(PARTS)), links = { 3001 },
      script = paid(PARTS, 300) .. "ChangeItem('Scrap', -6) ChangeItem('Brick', -4) " .. close(PARTS) .. " "
        .. road_once(MAPPED, CARROTS) .. " Relation('Ilya', 5)" },
    { id = 3001, line = "IlyaPartsHum", links = { 3002 } },
    { id = 3002, speaker = "Player", line = "ReplyThankYou" },

    { id = 3010, speaker = "Pixel", line = "PixelRoundMapped", condition = his(waiting(MAPPED)), links = { 3011 },
      script = paid(MAPPED, 303) .. close(MAPPED) .. " " .. road_once(PARTS, CARROTS) .. " Relation('Ilya', 3)" },
    { id = 3011, line = "IlyaRoundThanks", links = { 3002 } },

    { id = 3020, line = "IlyaCarrotsThanks", condition = his(waiting(CARROTS)), links = { 3021 },
      script = paid(CARROTS, 304) .. "ChangeItem('Carrot', -3) " .. close(CARROTS) .. " " .. road_once(PARTS, MAPPED)
        .. " Relation('Ilya', 5)" },
    { id = 3021, speaker = "Pixel", line = "PixelCarrotsTold", links = { 3002 } },

    -- All three in: his word for Vera and her lamp, at the next talk and at every one until the
    -- word is told.
    { id = 3030, line = "IlyaRoadAsk", condition = his(waiting(ROAD)), links = { 3032 } },
    { id = 3032, line = "IlyaLampAsk", links = { 3031 } },
    { id = 3031, speaker = "Player", line = "ReplyOnMyWay" },

    -- The tank holding and the grove green, he thinks of the robot by the charger.
    { id = 3040, line = "IlyaRobotAsk", condition = his(done(TANK_HOLDS) .. "; " .. done(GROVE_WHOLE) .. "; "
      .. unassigned(PARTS)), links = { 3041 }, script = start(PARTS) .. " " .. start(ROUND) .. " " .. start(CARROTS) },
    { id = 3041, line = "IlyaRobotParts", links = { 3042 } },
    { id = 3042, speaker = "Pixel", line = "PixelRobotRound", links = { 3043 } },
    { id = 3043, speaker = "Pixel", line = "PixelRobotCarrots", links = { 3044 } },
    { id = 3044, line = "IlyaRobotTins", links = { 3045 } },
    { id = 3045, speaker = "Player", line = "ReplyGladly" },

    { id = 3050, line = "IlyaPartsTip", condition = his(active(PARTS)), links = { 3031 } },
    { id = 3060, line = "IlyaRoundTip", condition = his(active(ROUND)), links = { 3031 } },
    { id = 3070, line = "IlyaLessonTip", condition = his(active(LESSON)), links = { 3031 } },
    { id = 3080, line = "IlyaCarrotsTip", condition = his(active(CARROTS)), links = { 3031 } },
    { id = 3085, line = "IlyaLampTip", condition = his(active(LAMP)), links = { 3031 } },
  } },

  -- At the lookout, as the round is mapped there.
  HollowLookout = { opening = { { after = 0, ids = { 3100 } } }, entries = {
    { id = 3100, speaker = "Pixel", line = "PixelLookoutRound", condition = active(ROUND), links = { 3101 } },
    { id = 3101, speaker = "Pixel", line = "PixelLookoutMapped" },
  } },

  VeraQuests = { opening = { { after = 1470, ids = { 3150, 3160 } } }, entries = {
    { id = 3150, line = "VeraRobotHello", condition = waiting(ROAD), links = { 3151 },
      script = paid(ROAD, 305) .. close(ROAD) .. " Relation('Vera', 3) Relation('Ilya', 3)" },
    { id = 3151, speaker = "Player", line = "VeraRobotReply", links = { 3152 } },
    { id = 3152, line = "VeraRobotJoy", links = { 3153 } },
    { id = 3153, speaker = "Player", line = "ReplyBye" },

    { id = 3160, line = "VeraRobotLampThanks", condition = waiting(LAMP), links = { 3161 },
      script = paid(LAMP, 306) .. "ChangeItem('StreetLamp', -1) " .. close(LAMP) .. " Relation('Vera', 3)" },
    { id = 3161, speaker = "Player", line = "ReplyHereYouGo", links = { 3162 } },
    { id = 3162, line = "VeraRobotLampSpot", links = { 3153 } },
  } },
}

return { quests = quests, conversations = {}, talks = talks }
