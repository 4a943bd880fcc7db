-- Ilya's and Pixel's fifth errands, which open in Ilya's talk once his bigger tank holds and the
-- grove is green: one of the yard's old trash robots, rusted fast beside its charger, mended and
-- put to work for the valley. Ilya wants scrap and bricks for its shell; Pixel maps it a round from
-- the hollow's lookout, teaches it what goes where by sorting a sack of slag at the yard's
-- recycling station, and grows Ilya a few carrots under the drone's eye, since he lives on tins;
-- then Pixel's round goes back to Ilya, and last his word goes down to Vera, that the robot will
-- sweep the road to town, with a street lamp for the town end of it, where it turns before dawn. The talks are in dialogue/_errands_works.lua.
--
-- None of them can be missed: the hollow's skip never runs out of scrap, the kiln fires bricks of
-- stone from the grove or the mine, the lookout stands where it stood, the hall's skip fills with
-- slag and its tank with sludge as long as the line runs, and the line makes filters; the stall
-- sells carrot seeds, and the two stay where they live.

local kit = require "quests/_kit"
local HOLLOW, YARD, MILLBROOK = "locations/willow_hollow/location", "locations/works_yard/location",
  "locations/millbrook/location"
--- The lookout over the hollow, and the yard's recycling machine.
local LOOKOUT, YARD_RECYCLING = "TRIGGER_1", "STATIC_SCENE_10"

local need, person = kit.need, kit.person

--- Ilya's parts, Pixel's round with the lesson of the sort and its word back, and the carrots are
--- three chains side by side; Ilya's word to Vera and the lamp follow once all are in.
local function errand(subgroup, fields) return kit.quest("Side", subgroup, fields) end

return assets {
  -- All three asked for at once, in the same talk.
  parts = errand("WorksFifthParts", { id = 300, nameQuest = "Ilya. Parts for an old robot", questType = "FindItem",
    location = YARD, items = need { scrap = 6, brick = 4 }, npc = person "ilya",
    reward = need { gold = 45, crystal = 6 }, energy = 15 }),

  -- Pixel: the round, which closes by itself at the lookout; then the sort, which closes as it
  -- begins; then word of both to Ilya.
  round = errand("WorksFifthRound", { id = 301, nameQuest = "Pixel. A round for the robot", questType = "Trigger",
    location = HOLLOW, triggersGlobalID = LOOKOUT, countVisit = 1, reward = need { crystal = 4 }, energy = 10,
    nextQuestInSubgroup = "quests/errands_works/lesson" }),

  lesson = errand("WorksFifthRound", { id = 302, nameQuest = "Pixel. What goes where", questType = "Puzzle",
    location = YARD, buildsGlobalID = { YARD_RECYCLING }, reward = need { gold = 25, crystal = 5 }, energy = 10,
    nextQuestInSubgroup = "quests/errands_works/mapped" }),

  mapped = errand("WorksFifthRound", { id = 303, nameQuest = "Pixel. The round is mapped", questType = "TalkNPC",
    location = YARD, npc = person "ilya", reward = need { gold = 30, crystal = 4 } }),

  carrots = errand("WorksFifthCarrots", { id = 304, nameQuest = "Pixel. Carrots for Ilya", questType = "FindItem",
    location = HOLLOW, items = need { carrot = 3 }, npc = person "ilya",
    reward = need { gold = 40, crystal = 5 }, energy = 15 }),

  -- Both asked for at once, once the three are in.
  road = errand("WorksFifthParts", { id = 305, nameQuest = "Ilya. A robot on the road", questType = "TalkNPC",
    location = MILLBROOK, npc = person "vera", reward = need { gold = 40, crystal = 6 }, energy = 20 }),

  lamp = errand("WorksFifthLamp", { id = 306, nameQuest = "Ilya. A lamp at the turning", questType = "FindItem",
    location = MILLBROOK, items = need { street_lamp = 1 }, npc = person "vera",
    reward = need { gold = 50, crystal = 6 }, energy = 15 }),
}
