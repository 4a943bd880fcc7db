-- Pip's and Mila's errands of the herbs (quests/errands_herbs.lua), as the quest log and the two
-- tell them. Pip asks for the first once his third chain is done; each next one starts as the one
-- before is handed in, and Mila's word for Pip once both the wheat and the teas are in, which she
-- gives at the talk after. The lines are added to their quest talks after those of the harvest
-- supper. Lines are keys of strings/Dialogue.

local scripts = require "_quest_scripts"
local quest, about, waiting, active, done, unassigned, paid, close = scripts.quest, scripts.about, scripts.waiting, scripts.active, scripts.done, scripts.unassigned, scripts.paid, scripts.close

local TEA, PUMP, PATCH, NEWS = "Pip. Tea for Auntie Mila", "Mila. Clean water for seedlings", "Mila. A patch for Pip", "Pip. They came up!"
local WHEAT, LESSON_TEA, WORD = "Mila. A slower crop", "Mila. Tea for the lesson", "Mila. A bed beside the herbs"
-- The last of Pip's third chain.
local RIDDLE = "Pip. A riddle for Vera"

local quests = {
  quest(TEA, 260, "TeaForAuntieMila"),
  quest(PUMP, 261, "CleanWaterForSeedlings"),
  quest(PATCH, 262, "PipsFirstPatch"),
  quest(NEWS, 263, "TheyCameUp"),
  quest(WHEAT, 264, "ASlowerCrop"),
  quest(LESSON_TEA, 265, "TeaForTheLesson"),
  quest(WORD, 266, "ABedBesideTheHerbs"),
}

--- Starts the quest, as the person asks for it.
local function start(name) return about("set_quest_state('%s', 'Active')", name) end

--- Once the quest before is done, while this one has not begun.
local function after(before, name) return done(before) .. "; " .. unassigned(name) end

--- Mila's word for Pip starts once the other of the second lesson's errands is in as well.
local function word_once(other) return about("if quest_state('%s') == 'Success' then ", other) .. scripts.start(WORD) .. " end" end

local talks = {
  -- After the harvest supper's: the hand-ins first, then the tips.
  MilaQuests = { opening = { { after = 1840, ids = { 2600, 2630, 2640, 2650, 2660, 2610, 2620, 2680, 2690 } } }, entries = {
    { id = 2600, line = "MilaHerbTeaThanks", condition = waiting(TEA), links = { 2601 },
      script = paid(TEA, 260) .. "ChangeItem('Tea', -1) " .. close(TEA, PUMP) .. " Relation('Mila', 5)" },
    { id = 2601, line = "MilaHerbTeaPip", links = { 2602 } },
    { id = 2602, line = "MilaPumpAsk", links = { 2603 } },
    { id = 2603, speaker = "Player", line = "ReplyGladly" },

    { id = 2610, line = "MilaPumpTip", condition = active(PUMP), links = { 2611 } },
    { id = 2611, speaker = "Player", line = "ReplyOnMyWay" },
    { id = 2620, line = "MilaPatchTip", condition = active(PATCH), links = { 2611 } },

    -- Pip's news, and the second lesson.
    { id = 2630, line = "MilaNewsHello", condition = waiting(NEWS), links = { 2631 },
      script = paid(NEWS, 263) .. close(NEWS, WHEAT, LESSON_TEA) .. " Relation('Mila', 3)" },
    { id = 2631, speaker = "Player", line = "MilaNewsReply", links = { 2632 } },
    { id = 2632, line = "MilaWheatAsk", links = { 2633 } },
    { id = 2633, line = "MilaLessonTeaAsk", links = { 2634 } },
    { id = 2634, speaker = "Player", line = "ReplyGladly" },

    { id = 2640, line = "MilaWheatThanks", condition = waiting(WHEAT), links = { 2641 },
      script = paid(WHEAT, 264) .. "ChangeItem('Wheat', -5) " .. close(WHEAT) .. " " .. word_once(LESSON_TEA) .. " Relation('Mila', 5)" },
    { id = 2641, speaker = "Player", line = "ReplyThankYou" },
    { id = 2650, line = "MilaLessonTeaThanks", condition = waiting(LESSON_TEA), links = { 2641 },
      script = paid(LESSON_TEA, 265) .. "ChangeItem('Tea', -2) " .. close(LESSON_TEA) .. " " .. word_once(WHEAT) .. " Relation('Mila', 5)" },

    -- Both in: her word for Pip, at the next talk, and at every one until it is told.
    { id = 2660, line = "MilaWordAsk", condition = waiting(WORD), links = { 2661 } },
    { id = 2661, speaker = "Player", line = "ReplyOnMyWay" },
    { id = 2680, line = "MilaWheatTip", condition = active(WHEAT), links = { 2611 } },
    { id = 2690, line = "MilaLessonTeaTip", condition = active(LESSON_TEA), links = { 2611 } },
  } },

  PipQuests = { opening = { { after = 1830, ids = { 2670, 2630, 2600, 2615, 2610, 2620, 2640, 2650, 2660 } } }, entries = {
    { id = 2600, line = "PipHerbTeaAsk", condition = after(RIDDLE, TEA), script = start(TEA), links = { 2601 } },
    { id = 2601, line = "PipHerbTeaHow", links = { 2602 } },
    { id = 2602, speaker = "Player", line = "ReplyGladly" },
    { id = 2610, line = "PipHerbTeaTip", condition = active(TEA), links = { 2611 } },
    { id = 2611, speaker = "Player", line = "ReplyOnMyWay" },
    { id = 2615, line = "PipHerbTeaTakeTip", condition = waiting(TEA), links = { 2611 } },
    { id = 2620, line = "PipPumpTip", condition = active(PUMP), links = { 2611 } },

    -- His carrots, and his news for Mila.
    { id = 2630, line = "PipPatchThanks", condition = waiting(PATCH), links = { 2631 },
      script = paid(PATCH, 262) .. "ChangeItem('Carrot', -3) " .. close(PATCH, NEWS) },
    { id = 2631, line = "PipPatchCount", links = { 2632 } },
    { id = 2632, line = "PipNewsAsk", links = { 2633 } },
    { id = 2633, speaker = "Player", line = "ReplyGladly" },
    { id = 2640, line = "PipPatchTip", condition = active(PATCH), links = { 2611 } },
    { id = 2650, line = "PipNewsTip", condition = waiting(NEWS), links = { 2611 } },
    { id = 2660, line = "PipWheatTip", condition = active(WHEAT), links = { 2611 } },

    -- Mila's word.
    { id = 2670, line = "PipWordHello", condition = waiting(WORD), links = { 2671 },
      script = paid(WORD, 266) .. close(WORD) },
    { id = 2671, speaker = "Player", line = "PipWordReply", links = { 2672 } },
    { id = 2672, line = "PipWordJoy", links = { 2673 } },
    { id = 2673, speaker = "Player", line = "ReplyBye" },
  } },
}

return { quests = quests, conversations = {}, talks = talks }
