-- The fourth errands of Oskar and Pixel (quests/errands_grove.lua), the grove made whole, as the
-- quest log and Oskar's talk tell them. Oskar asks once his sails turn and Ilya has heard of it,
-- and Pixel chimes in; the lines are added to Oskar's quest talk after those of his third errands
-- (dialogue/_errands_upriver_third.lua), so that anything older is handed in first.

local scripts = require "_quest_scripts"
local quest, waiting, active, done, unassigned, paid, close, start = scripts.quest, scripts.waiting,
  scripts.active, scripts.done, scripts.unassigned, scripts.paid, scripts.close, scripts.start

local CLEANER, CHARCOAL = "Oskar. A cleaner for the grove", "Oskar. Charcoal for the cleaner"
local WALL, WHOLE = "Oskar. Stone for the old wall", "Oskar. The grove made whole"
local BEACON, RUBBISH = "Pixel. A beacon for the grove", "Pixel. The last of the rubbish"
local BIOFUEL = "Pixel. Fuel that lasts"
--- The last of Oskar's third errands: word of his sails, carried up to Ilya.
local SAILS_TURN = "Oskar. The sails turn"

local quests = {
  quest(CLEANER, 220, "CleanerForTheGrove"),
  quest(CHARCOAL, 221, "CharcoalForTheCleaner"),
  quest(WALL, 222, "StoneForTheOldWall"),
  quest(WHOLE, 223, "GroveMadeWhole"),
  quest(BEACON, 225, "BeaconForTheGrove"),
  quest(BIOFUEL, 226, "FuelThatLasts"),
  quest(RUBBISH, 227, "LastOfTheRubbish"),
}

local talks = {
  OskarQuests = { opening = { { after = 2520, ids = { 2600, 2610, 2620, 2630, 2640, 2650, 2660, 2670 } } }, entries = {
    -- The grove green again: Pixel reads it out, and Oskar thinks of the old oak.
    { id = 2600, line = "OskarGroveWhole", condition = waiting(WHOLE), links = { 2601 },
      script = paid(WHOLE, 223) .. close(WHOLE) .. " Relation('Oskar', 10)" },
    { id = 2601, speaker = "Pixel", line = "PixelGroveClean", links = { 2602 } },
    { id = 2602, line = "OskarGroveOak", links = { 2603 } },
    { id = 2603, speaker = "Player", line = "ReplyThankYou" },

    -- The stone for the wall, after which Pixel wants a fuel that lasts.
    { id = 2610, line = "OskarWallThanks", condition = waiting(WALL), links = { 2611 },
      script = paid(WALL, 222) .. "ChangeItem('Stone', -6) " .. close(WALL, BIOFUEL) .. " Relation('Oskar', 5)" },
    { id = 2611, speaker = "Pixel", line = "PixelBiofuel", links = { 2612 } },
    { id = 2612, line = "OskarGroveVisit", links = { 2613 } },
    { id = 2613, speaker = "Player", line = "ReplyGladly" },

    -- His third errands done, he asks for the grove, and Pixel names what it lacks.
    { id = 2620, line = "OskarGroveAsk", condition = done(SAILS_TURN) .. "; " .. unassigned(CLEANER), links = { 2621 },
      script = start(CLEANER) },
    { id = 2621, speaker = "Pixel", line = "PixelGroveBeacon", links = { 2622 }, links = { 2622 },
      script = start(BEACON) .. " " .. start(RUBBISH) },
    { id = 2622, speaker = "Player", line = "ReplyOnMyWay" },

    { id = 2630, line = "OskarGroveCleanerTip", condition = active(CLEANER), links = { 2622 } },
    { id = 2640, line = "OskarCharcoalTip", condition = active(CHARCOAL), links = { 2622 } },
    { id = 2650, line = "OskarWallAsk", condition = active(WALL), links = { 2622 } },
    { id = 2660, line = "OskarBiofuelWait", condition = active(BIOFUEL), links = { 2622 } },
    { id = 2670, line = "OskarBeaconWait", condition = active(BEACON), links = { 2622 } },
  } },
}

return { quests = quests, conversations = {}, talks = talks }
