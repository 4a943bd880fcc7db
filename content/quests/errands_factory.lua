-- Ilya's fourth errands, which open in his talk once the furnace's steam pipes are laid: goods for
-- the valley made of the Works' own waste. Slag slabs for the road down to Millbrook, where the rain
-- washes it out, and a street lamp for the town's square that burns the oil of the sludge; Vera's
-- word of the lamp back to him; then a bigger skip in the hall, so that its slag overflows into the
-- yard less often, and what is left of the waste sorted at the yard's recycling machine; and last a
-- bigger sludge tank, of bricks from the kiln, so that less sludge runs into the river. The talks
-- are in dialogue/_errands_factory.lua.
--
-- None of them can be missed: the machine fills its storages with slag and sludge as long as it
-- runs, and makes filters; the kiln fires bricks of stone; the hollow's skip never runs out of scrap, and Millbrook's mine keeps
-- digging stone; a word to carry is never lost; the skip's upgrade waits for the player, and the recycling
-- machine for any rubbish at all.

local kit = require "quests/_kit"
local YARD, HALL, MILLBROOK = "locations/works_yard/location", "locations/works_hall/location",
  "locations/millbrook/location"
--- The storages beside the machine (objects/factory.lua), and the yard's recycling machine.
local SLUDGE_TANK, SLAG_SKIP, YARD_RECYCLING = "STATIC_SCENE_41", "STATIC_SCENE_42", "STATIC_SCENE_10"

local need, person = kit.need, kit.person

--- The slabs and the skip are one chain, the lamp and Vera's word of it another beside it.
local function errand(subgroup, fields) return kit.quest("Side", subgroup, fields) end

return assets {
  -- Both asked for at once, in the same talk.
  slabs = errand("IlyaFourthErrands", { id = 240, nameQuest = "Ilya. Slabs for the road", questType = "FindItem",
    location = YARD, items = need { paving_slab = 4 }, npc = person "ilya",
    reward = need { gold = 60, crystal = 6 }, energy = 15 }),

  lamp = errand("IlyaFourthLamp", { id = 241, nameQuest = "Ilya. A lamp for the square", questType = "FindItem",
    location = MILLBROOK, items = need { street_lamp = 1 }, npc = person "vera",
    reward = need { gold = 50, crystal = 5 }, energy = 10,
    nextQuestInSubgroup = "quests/errands_factory/light" }),

  light = errand("IlyaFourthLamp", { id = 242, nameQuest = "Ilya. Light on the square", questType = "TalkNPC",
    location = YARD, npc = person "ilya", reward = need { gold = 20, crystal = 3 } }),

  -- Both started as the word is heard. The skip closes by itself as it is upgraded, and then he
  -- wants to hear of it; the sort closes as it begins.
  skip = errand("IlyaFourthErrands", { id = 243, nameQuest = "Ilya. A bigger skip", questType = "Upgrade",
    location = HALL, buildsGlobalID = { SLAG_SKIP }, items = need { scrap = 8, stone = 6 },
    reward = need { gold = 40, crystal = 8 }, energy = 20,
    nextQuestInSubgroup = "quests/errands_factory/skip_holds" }),

  skip_holds = errand("IlyaFourthErrands", { id = 244, nameQuest = "Ilya. The skip holds", questType = "TalkNPC",
    location = YARD, npc = person "ilya", reward = need { gold = 30, crystal = 4 } }),

  -- Started as that is heard: the tank, with bricks from the kiln, then word of it to him.
  tank = errand("IlyaFourthErrands", { id = 246, nameQuest = "Ilya. A bigger tank", questType = "Upgrade",
    location = HALL, buildsGlobalID = { SLUDGE_TANK }, items = need { scrap = 8, brick = 4 },
    reward = need { gold = 45, crystal = 8 }, energy = 20,
    nextQuestInSubgroup = "quests/errands_factory/tank_holds" }),

  tank_holds = errand("IlyaFourthErrands", { id = 247, nameQuest = "Ilya. The tank holds", questType = "TalkNPC",
    location = YARD, npc = person "ilya", reward = need { gold = 35, crystal = 5 } }),

  station = errand("IlyaFourthStation", { id = 245, nameQuest = "Ilya. The rest to the station", questType = "Puzzle",
    location = YARD, buildsGlobalID = { YARD_RECYCLING }, reward = need { gold = 25, crystal = 6 }, energy = 10 }),
}
