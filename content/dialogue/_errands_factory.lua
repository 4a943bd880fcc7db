-- Ilya's fourth errands (quests/errands_factory.lua), as the quest log and the people tell them.
-- His talk asks for the slabs and the lamp at once, once the furnace's steam pipes are laid; Vera
-- takes the lamp on the square and sends word back; his thanks for it ask for the bigger skip and a
-- sort of what waste is left; he hears that the skip holds, and asks for a bigger tank; and last he
-- hears of that. The lines are added to his quest talk after those of the third errands, and to
-- Vera's.

local scripts = require "_quest_scripts"
local quest, waiting, active, done, unassigned, paid, close, start = scripts.quest, scripts.waiting,
  scripts.active, scripts.done, scripts.unassigned, scripts.paid, scripts.close, scripts.start

local SLABS, LAMP = "Ilya. Slabs for the road", "Ilya. A lamp for the square"
local LIGHT, SKIP = "Ilya. Light on the square", "Ilya. A bigger skip"
local SKIP_HOLDS, STATION = "Ilya. The skip holds", "Ilya. The rest to the station"
local TANK, TANK_HOLDS = "Ilya. A bigger tank", "Ilya. The tank holds"
--- The last of his third errands.
local FURNACE_PIPES = "Ilya. Steam pipes for the furnace"

local quests = {
  quest(SLABS, 240, "SlabsForTheRoad"),
  quest(LAMP, 241, "LampForTheSquare"),
  quest(LIGHT, 242, "LightOnTheSquare"),
  quest(SKIP, 243, "BiggerSkip"),
  quest(SKIP_HOLDS, 244, "TheSkipHolds"),
  quest(STATION, 245, "TheRestToTheStation"),
  quest(TANK, 246, "BiggerTank"),
  quest(TANK_HOLDS, 247, "TheTankHolds"),
}

local ILYAS_CHAPTER = scripts.ilyas_chapter_handed_in
--- The skip is in the hall, behind the guards: he lends his pass card to one who has none.
local LEND_PASS = "if IsContains('FactoryPass') == 0 then ChangeItem('FactoryPass', 1) end"

local talks = {
  IlyaQuests = { opening = { { after = 550, ids = { 2600, 2610, 2615, 2618, 2620, 2630, 2635, 2640, 2645, 2648 } } }, entries = {
    { id = 2600, line = "IlyaSlabsThanks", condition = waiting(SLABS) .. "; " .. ILYAS_CHAPTER, links = { 2601 },
      script = paid(SLABS, 240) .. "ChangeItem('PavingSlab', -4) " .. close(SLABS) .. " Relation('Ilya', 3)" },
    { id = 2601, speaker = "Player", line = "ReplyGladToHelp" },

    -- Vera's word, after which the skip is next.
    { id = 2610, line = "IlyaLightThanks", condition = waiting(LIGHT) .. "; " .. ILYAS_CHAPTER, links = { 2611 },
      script = paid(LIGHT, 242) .. close(LIGHT, SKIP, STATION) .. " Relation('Ilya', 5) " .. LEND_PASS },
    { id = 2611, line = "IlyaSkipAsk", links = { 2613 } },
    { id = 2613, line = "IlyaStationAsk", links = { 2612 } },
    { id = 2612, speaker = "Player", line = "ReplyGladly" },

    -- The skip upgraded, after which the tank is next; then the last of them, and his thanks for all.
    { id = 2615, line = "IlyaSkipThanks", condition = waiting(SKIP_HOLDS) .. "; " .. ILYAS_CHAPTER, links = { 2616 },
      script = paid(SKIP_HOLDS, 244) .. close(SKIP_HOLDS, TANK) .. " Relation('Ilya', 3) " .. LEND_PASS },
    { id = 2616, line = "IlyaTankAsk", links = { 2612 } },
    { id = 2618, line = "IlyaTankThanks", condition = waiting(TANK_HOLDS) .. "; " .. ILYAS_CHAPTER, links = { 2619 },
      script = paid(TANK_HOLDS, 247) .. close(TANK_HOLDS) .. " Relation('Ilya', 5)" },
    { id = 2619, line = "IlyaWasteBye", links = { 2617 } },
    { id = 2617, speaker = "Player", line = "ReplyThankYou" },

    -- The furnace burning clean, he thinks of what the machine throws away.
    { id = 2620, line = "IlyaWasteAsk", condition = done(FURNACE_PIPES) .. "; " .. unassigned(SLABS) .. "; "
      .. ILYAS_CHAPTER, links = { 2621 }, script = start(SLABS) .. " " .. start(LAMP) .. " " .. LEND_PASS },
    { id = 2621, line = "IlyaWasteSlabs", links = { 2623 } },
    { id = 2623, line = "IlyaWasteLamp", links = { 2622 } },
    { id = 2622, speaker = "Player", line = "ReplyOnMyWay" },
    { id = 2630, line = "IlyaWasteTip", condition = active(SLABS) .. "; " .. ILYAS_CHAPTER, links = { 2622 },
      script = LEND_PASS },
    { id = 2635, line = "IlyaWasteTip", condition = active(LAMP) .. "; " .. ILYAS_CHAPTER, links = { 2622 },
      script = LEND_PASS },
    { id = 2640, line = "IlyaSkipTip", condition = active(SKIP) .. "; " .. ILYAS_CHAPTER, links = { 2622 },
      script = LEND_PASS },
    { id = 2645, line = "IlyaStationTip", condition = active(STATION) .. "; " .. ILYAS_CHAPTER, links = { 2622 } },
    { id = 2648, line = "IlyaTankTip", condition = active(TANK) .. "; " .. ILYAS_CHAPTER, links = { 2622 },
      script = LEND_PASS },
  } },

  VeraQuests = { opening = { { after = 1470, ids = { 2650 } } }, entries = {
    { id = 2650, line = "VeraLampThanks", condition = waiting(LAMP), links = { 2651 },
      script = paid(LAMP, 241) .. "ChangeItem('StreetLamp', -1) " .. close(LAMP, LIGHT) .. " Relation('Vera', 3)"
        .. " Relation('Ilya', 3)" },
    { id = 2651, speaker = "Player", line = "ReplyHereYouGo", links = { 2652 } },
    { id = 2652, line = "VeraLampWord", links = { 2653 } },
    { id = 2653, speaker = "Player", line = "ReplyOnMyWay" },
  } },
}

return { quests = quests, conversations = {}, talks = talks }
