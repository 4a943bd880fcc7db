-- The second errands of Mila, Vera and Pip, which open once each person's first chain is done
-- (quests/errands_town.lua): the person's talk asks, and starts the first of them. Each chain is a
-- subgroup of its own, and the next errand in it starts as the one before is handed in. None can be
-- missed: planks and compost come from the land, tomatoes grow again from seeds that the stall sells, the people stay where they live, and
-- the lookout is always there to walk up to. Their talks are in dialogue/_errands_town_more.lua.

local kit = require "quests/_kit"
local HOLLOW, MILLBROOK = "locations/willow_hollow/location", "locations/millbrook/location"
local YARD = "locations/works_yard/location"
--- The lookout over the hollow, at its east edge.
local LOOKOUT = "TRIGGER_1"

local need, person = kit.need, kit.person

local function errand(subgroup, fields) return kit.quest("Side", subgroup, fields) end

return assets {
  -- Mila: room for tomatoes, a large bed built at home, which closes by itself as it stands; the
  -- valley's first tomatoes from it for her stall; and seeds from them for the town's gardens.
  bed = errand("MilaMoreErrands", { id = 140, nameQuest = "Mila. Room for tomatoes", questType = "Build",
    location = HOLLOW, builds = { "objects/large_garden_bed" }, reward = need { gold = 40, crystal = 5 }, energy = 20,
    nextQuestInSubgroup = "quests/errands_town_more/tomatoes" }),

  tomatoes = errand("MilaMoreErrands", { id = 141, nameQuest = "Mila. Tomatoes for the stall", questType = "FindItem",
    location = HOLLOW, items = need { tomato = 4 }, npc = person "mila",
    reward = need { gold = 60, crystal = 5 }, energy = 10,
    nextQuestInSubgroup = "quests/errands_town_more/tomato_seeds" }),

  tomato_seeds = errand("MilaMoreErrands", { id = 142, nameQuest = "Mila. Seeds for the spring", questType = "FindItem",
    location = HOLLOW, items = need { tomato_seeds = 6 }, npc = person "mila",
    reward = need { gold = 40, crystal = 4 } }),

  -- Vera: a parcel for Oskar at the mill, and then a letter that he sends up to Ilya at the Works.
  parcel = errand("VeraMoreErrands", { id = 145, nameQuest = "Vera. A parcel for the mill", questType = "TalkNPC",
    location = HOLLOW, npc = person "oskar", reward = need { gold = 25, crystal = 3 },
    nextQuestInSubgroup = "quests/errands_town_more/post_works" }),

  post_works = errand("VeraMoreErrands", { id = 146, nameQuest = "Vera. Post for the Works", questType = "TalkNPC",
    location = YARD, npc = person "ilya", reward = need { gold = 30, crystal = 4 }, energy = 10 }),

  -- Pip: a look from the hollow's lookout, which closes by itself there, and a word for his aunt.
  lookout = errand("PipMoreErrands", { id = 150, nameQuest = "Pip. The view from the lookout", questType = "Trigger",
    location = HOLLOW, triggersGlobalID = LOOKOUT, countVisit = 1, reward = need { crystal = 3 }, energy = 10 }),

  word = errand("PipMoreErrands", { id = 151, nameQuest = "Pip. A word for Mila", questType = "TalkNPC",
    location = MILLBROOK, npc = person "mila", reward = need { gold = 10, crystal = 2 } }),
}
