-- Vera's fourth errands (quests/errands_post.lua), for the post, as she and Oskar tell them. She
-- asks for the first once her third chain is done; the board, the well and its first bucket follow
-- one another at home, and the talks take in the water, send the letter up to the mill and the
-- answer back, and hers up to Ilya. The lines are added to her quest talk after her third errands,
-- to Oskar's after his jar of soup, and to Ilya's after Oskar's note. Lines are keys of strings/Dialogue.

local scripts = require "_quest_scripts"
local quest, about, active, done, unassigned, waiting, paid, close = scripts.quest, scripts.about, scripts.active, scripts.done, scripts.unassigned, scripts.waiting, scripts.paid, scripts.close

local BOARD, WELL, BUCKET = "Vera. A bigger board", "Vera. A well for the valley", "Vera. The first bucket"
local WATER, LETTER, REPLY = "Vera. Water for the post", "Vera. A letter for the mill", "Vera. Word from the mill"
local WORKS = "Vera. Orders from the Works"
-- The last of her third chain.
local MEND = "Vera. On the mend"

local quests = {
  quest(BOARD, 280, "ABiggerBoard"),
  quest(WELL, 281, "WellForTheValley"),
  quest(BUCKET, 282, "TheFirstBucket"),
  quest(WATER, 283, "WaterForThePost"),
  quest(LETTER, 284, "LetterForTheMill"),
  quest(REPLY, 285, "WordFromTheMill"),
  quest(WORKS, 286, "OrdersFromTheWorks"),
}

local talks = {
  -- After her third errands: the hand-ins first, then the ask and the tips.
  VeraQuests = { opening = { { after = 1870, ids = { 2850, 2840, 2800, 2810, 2820, 2825, 2830, 2845, 2856 } } }, entries = {
    { id = 2800, line = "VeraBoardAsk", condition = done(MEND) .. "; " .. unassigned(BOARD),
      script = about("set_quest_state('%s', 'Active')", BOARD), links = { 2801 } },
    { id = 2801, line = "VeraBoardPlanks", links = { 2802 } },
    { id = 2802, speaker = "Player", line = "ReplyGladly" },

    { id = 2810, line = "VeraBiggerBoardTip", condition = active(BOARD), links = { 2811 } },
    { id = 2811, speaker = "Player", line = "ReplyOnMyWay" },
    { id = 2820, line = "VeraWellTip", condition = active(WELL), links = { 2811 } },
    { id = 2825, line = "VeraBucketTip", condition = active(BUCKET), links = { 2811 } },
    { id = 2830, line = "VeraWaterTip", condition = active(WATER), links = { 2811 } },
    { id = 2845, line = "VeraLetterTip", condition = waiting(LETTER), links = { 2811 } },

    { id = 2840, line = "VeraWaterThanks", condition = waiting(WATER), links = { 2841 },
      script = paid(WATER, 283) .. "ChangeItem('Water', -6) " .. close(WATER, LETTER) .. " Relation('Vera', 5)" },
    { id = 2841, line = "VeraMillLetterAsk", links = { 2842 } },
    { id = 2842, speaker = "Player", line = "ReplyOnMyWay" },

    -- Oskar's answer, and hers for Ilya.
    { id = 2850, line = "VeraReplyHello", condition = waiting(REPLY), links = { 2851 },
      script = paid(REPLY, 285) .. close(REPLY, WORKS) .. " Relation('Vera', 5)" },
    { id = 2851, speaker = "Player", line = "VeraReplyTell", links = { 2852 } },
    { id = 2852, line = "VeraReplyBye", links = { 2854 } },
    { id = 2854, line = "VeraWorksAsk", links = { 2811 } },
    { id = 2856, line = "VeraWorksTip", condition = waiting(WORKS), links = { 2811 } },
  } },

  -- Her letter, at the mill.
  OskarQuests = { opening = { { after = 1850, ids = { 2800 } } }, entries = {
    { id = 2800, line = "OskarLetterHello", condition = waiting(LETTER), links = { 2801 },
      script = paid(LETTER, 284) .. close(LETTER, REPLY) .. " Relation('Oskar', 3) Relation('Vera', 3)" },
    { id = 2801, speaker = "Player", line = "ReplyHereYouGo", links = { 2802 } },
    { id = 2802, line = "OskarLetterRead", links = { 2803 } },
    { id = 2803, line = "OskarReplyAsk", links = { 2804 } },
    { id = 2804, speaker = "Player", line = "ReplyOnMyWay" },
  } },
}

-- Her answer, in the Works' yard, once none of his own chapter waits for him.
talks.IlyaQuests = { opening = { { after = 1460, ids = { 2860 } } }, entries = {
  { id = 2860, line = "IlyaWorksThanks", condition = waiting(WORKS) .. "; " .. scripts.ilyas_chapter_handed_in, links = { 2861 },
    script = paid(WORKS, 286) .. close(WORKS) .. " Relation('Ilya', 3) Relation('Vera', 3)" },
  { id = 2861, speaker = "Player", line = "IlyaWorksReply", links = { 2862 } },
  { id = 2862, line = "IlyaWorksBye" },
} }

return { quests = quests, conversations = {}, talks = talks }
