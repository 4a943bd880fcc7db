-- The third errands of Mila, Vera and Pip (quests/errands_town_third.lua), for the town's harvest
-- supper, as the quest log and the people tell them. Each person asks for the first of their third
-- chain once the last of the second is done, in a quest talk that starts it; the next starts as
-- that one is handed in. The lines are added to the people's quest talks after their second
-- errands, and to Oskar's, who gets Vera's jar. Lines are keys of strings/Dialogue.

local scripts = require "_quest_scripts"
local quest, about, waiting, active, done, unassigned, paid, close = scripts.quest, scripts.about, scripts.waiting, scripts.active, scripts.done, scripts.unassigned, scripts.paid, scripts.close

local PUMPKINS, SOUP = "Mila. Pumpkins for the supper", "Mila. Soup for the supper"
local JAR, MEND = "Vera. A jar for the mill", "Vera. On the mend"
local LANTERN, RIDDLE = "Pip. A pumpkin lantern", "Pip. A riddle for Vera"
-- The last of each person's second chain.
local SEEDS, POST, WORD = "Mila. Seeds for the spring", "Vera. Post for the Works", "Pip. A word for Mila"

local quests = {
  quest(PUMPKINS, 180, "PumpkinsForTheSupper"),
  quest(SOUP, 181, "SoupForTheSupper"),
  quest(JAR, 185, "JarForTheMill"),
  quest(MEND, 186, "OnTheMend"),
  quest(LANTERN, 190, "PumpkinLantern"),
  quest(RIDDLE, 191, "RiddleForVera"),
}

--- Starts the quest, as the person asks for it.
local function start(name) return about("set_quest_state('%s', 'Active')", name) end

--- Once the quest before is done, while this one has not begun.
local function after(before, name) return done(before) .. "; " .. unassigned(name) end

local talks = {
  -- After her second errands: the hand-ins first, then the ask and the tips.
  MilaQuests = { opening = { { after = 1450, ids = { 1800, 1810, 1820, 1830, 1840 } } }, entries = {
    { id = 1800, line = "MilaPumpkinsThanks", condition = waiting(PUMPKINS), links = { 1801 },
      script = paid(PUMPKINS, 180) .. "ChangeItem('Pumpkin', -3) " .. close(PUMPKINS, SOUP) .. " Relation('Mila', 5)" },
    { id = 1801, line = "MilaSoupAsk", links = { 1802 } },
    { id = 1802, line = "MilaSoupKiln", links = { 1803 } },
    { id = 1803, speaker = "Player", line = "ReplyGladly" },

    { id = 1810, line = "MilaSoupThanks", condition = waiting(SOUP), links = { 1811 },
      script = paid(SOUP, 181) .. "ChangeItem('Soup', -2) " .. close(SOUP) .. " Relation('Mila', 5)" },
    { id = 1811, line = "MilaSupperBye", links = { 1812 } },
    { id = 1812, speaker = "Player", line = "ReplyThankYou" },

    { id = 1820, line = "MilaSupperAsk", condition = after(SEEDS, PUMPKINS), script = start(PUMPKINS), links = { 1821 } },
    { id = 1821, line = "MilaPumpkinsAsk", links = { 1822 } },
    { id = 1822, speaker = "Player", line = "ReplyGladly" },
    { id = 1830, line = "MilaPumpkinsTip", condition = active(PUMPKINS), links = { 1831 } },
    { id = 1831, speaker = "Player", line = "ReplyOnMyWay" },
    { id = 1840, line = "MilaSoupTip", condition = active(SOUP), links = { 1831 } },
  } },

  VeraQuests = { opening = { { after = 1470, ids = { 1880, 1890, 1850, 1860, 1870 } } }, entries = {
    { id = 1850, line = "VeraJarAsk", condition = after(POST, JAR), script = start(JAR), links = { 1851 } },
    { id = 1851, speaker = "Player", line = "ReplyOnMyWay" },
    { id = 1860, line = "VeraJarTip", condition = active(JAR), links = { 1851 } },
    { id = 1870, line = "VeraJarTakeTip", condition = waiting(JAR), links = { 1851 } },

    -- Oskar's word, that he will come after all.
    { id = 1880, line = "VeraMendAsk", condition = waiting(MEND), links = { 1881 },
      script = paid(MEND, 186) .. close(MEND) .. " Relation('Vera', 3) Relation('Oskar', 3)" },
    { id = 1881, speaker = "Player", line = "VeraMendReply", links = { 1882 } },
    { id = 1882, line = "VeraMendBye" },

    -- Pip's riddle, which she guesses.
    { id = 1890, line = "VeraRiddleHello", condition = waiting(RIDDLE), links = { 1891 },
      script = paid(RIDDLE, 191) .. close(RIDDLE) .. " Relation('Vera', 3)" },
    { id = 1891, speaker = "Player", line = "VeraRiddleTell", links = { 1892 } },
    { id = 1892, line = "VeraRiddleAnswer", links = { 1893 } },
    { id = 1893, speaker = "Player", line = "ReplyBye" },
  } },

  -- The jar, at the mill, before his tips on what is under way.
  OskarQuests = { opening = { { after = 1450, ids = { 1850 } } }, entries = {
    { id = 1850, line = "OskarJarThanks", condition = waiting(JAR), links = { 1851 },
      script = paid(JAR, 185) .. "ChangeItem('Soup', -1) " .. close(JAR, MEND) .. " Relation('Oskar', 5) Relation('Vera', 3)" },
    { id = 1851, speaker = "Player", line = "ReplyHereYouGo", links = { 1852 } },
    { id = 1852, line = "OskarMendAsk", links = { 1853 } },
    { id = 1853, speaker = "Player", line = "ReplyOnMyWay" },
  } },

  PipQuests = { opening = { { after = 1530, ids = { 1820, 1800, 1810, 1830 } } }, entries = {
    { id = 1800, line = "PipLanternAsk", condition = after(WORD, LANTERN), script = start(LANTERN), links = { 1801 } },
    { id = 1801, speaker = "Player", line = "ReplyGladly" },
    { id = 1810, line = "PipLanternTip", condition = active(LANTERN), links = { 1811 } },
    { id = 1811, speaker = "Player", line = "ReplyOnMyWay" },
    { id = 1820, line = "PipLanternThanks", condition = waiting(LANTERN), links = { 1821 },
      script = paid(LANTERN, 190) .. "ChangeItem('Pumpkin', -1) " .. close(LANTERN, RIDDLE) },
    { id = 1821, line = "PipRiddleAsk", links = { 1822 } },
    { id = 1822, speaker = "Player", line = "ReplyGladly" },
    { id = 1830, line = "PipRiddleTip", condition = waiting(RIDDLE), links = { 1811 } },
  } },
}

return { quests = quests, conversations = {}, talks = talks }
