-- Vera's fourth errands, for the post, which open once her third chain is done
-- (quests/errands_town_third.lua): her quest talk asks, and starts the first. The order board at
-- home is made bigger, a well is dug beside the house and its first bucket drawn, water goes to the
-- post office, a letter to Oskar brings his answer back, and Vera's answer goes up to Ilya, who
-- asked whether the board takes the Works' orders. None can be missed: planks and bricks
-- come from the hollow's wood and the mine's stone, which never run out, the well's kind is always
-- in the build menu, and water comes from the well or the pump. Their talks are in
-- dialogue/_errands_post.lua.

local kit = require "quests/_kit"
local HOLLOW, MILLBROOK = "locations/willow_hollow/location", "locations/millbrook/location"
local YARD = "locations/works_yard/location"
--- The order board by the path up into the yard.
local BOARD = "STATIC_SCENE_90"

local need, person = kit.need, kit.person

local function errand(fields) return kit.quest("Side", "VeraPostErrands", fields) end

return assets {
  board = errand { id = 280, nameQuest = "Vera. A bigger board", questType = "Upgrade", location = HOLLOW,
    buildsGlobalID = { BOARD }, items = need { plank = 10, brick = 4 },
    reward = need { gold = 60, crystal = 5 }, energy = 15,
    nextQuestInSubgroup = "quests/errands_post/well" },

  well = errand { id = 281, nameQuest = "Vera. A well for the valley", questType = "Build", location = HOLLOW,
    builds = { "objects/well" }, reward = need { gold = 80, crystal = 4 }, energy = 10,
    nextQuestInSubgroup = "quests/errands_post/bucket" },

  bucket = errand { id = 282, nameQuest = "Vera. The first bucket", questType = "Interact", location = HOLLOW,
    builds = { "objects/well" }, reward = need { crystal = 3 }, energy = 10,
    nextQuestInSubgroup = "quests/errands_post/water" },

  water = errand { id = 283, nameQuest = "Vera. Water for the post", questType = "FindItem", location = MILLBROOK,
    items = need { water = 6 }, npc = person "vera", reward = need { gold = 40, crystal = 4 }, energy = 10,
    nextQuestInSubgroup = "quests/errands_post/letter" },

  letter = errand { id = 284, nameQuest = "Vera. A letter for the mill", questType = "TalkNPC", location = HOLLOW,
    npc = person "oskar", reward = need { gold = 25, crystal = 3 },
    nextQuestInSubgroup = "quests/errands_post/reply" },

  reply = errand { id = 285, nameQuest = "Vera. Word from the mill", questType = "TalkNPC", location = MILLBROOK,
    npc = person "vera", reward = need { gold = 30, crystal = 5 }, energy = 15,
    nextQuestInSubgroup = "quests/errands_post/works" },

  works = errand { id = 286, nameQuest = "Vera. Orders from the Works", questType = "TalkNPC", location = YARD,
    npc = person "ilya", reward = need { gold = 35, crystal = 5 }, energy = 15 },
}
