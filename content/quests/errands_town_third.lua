-- The third errands of Mila, Vera and Pip, for the town's harvest supper, which open once each
-- person's second chain is done (quests/errands_town_more.lua): the person's talk asks, and starts
-- the first of them. Each chain is a subgroup of its own, and the next errand in it starts as the
-- one before is handed in. None can be missed: the stall always sells pumpkin seeds, the kiln makes
-- pumpkin soup once it is upgraded with bricks and scrap (Millbrook's mine keeps digging stone,
-- and the hollow's skip never runs out), carrots grow from seeds that the stall sells too, and the people
-- stay where they live. Their talks are in dialogue/_errands_town_third.lua.

local kit = require "quests/_kit"
local HOLLOW, MILLBROOK = "locations/willow_hollow/location", "locations/millbrook/location"

local need, person = kit.need, kit.person

local function errand(subgroup, fields) return kit.quest("Side", subgroup, fields) end

return assets {
  -- Mila: pumpkins for the town's harvest supper, grown at home; then pumpkin soup from them, which
  -- only an upgraded kiln makes.
  pumpkins = errand("MilaThirdErrands", { id = 180, nameQuest = "Mila. Pumpkins for the supper", questType = "FindItem",
    location = HOLLOW, items = need { pumpkin = 3 }, npc = person "mila",
    reward = need { gold = 120, crystal = 5 }, energy = 15,
    nextQuestInSubgroup = "quests/errands_town_third/soup" }),

  soup = errand("MilaThirdErrands", { id = 181, nameQuest = "Mila. Soup for the supper", questType = "FindItem",
    location = HOLLOW, items = need { soup = 2 }, npc = person "mila",
    reward = need { gold = 90, crystal = 6 }, energy = 20 }),

  -- Vera: a jar of pumpkin soup for Oskar, who has caught a cold at the mill; then his word back to
  -- her, that he will come to the supper after all.
  jar = errand("VeraThirdErrands", { id = 185, nameQuest = "Vera. A jar for the mill", questType = "FindItem",
    location = HOLLOW, items = need { soup = 1 }, npc = person "oskar",
    reward = need { gold = 35, crystal = 4 }, energy = 10,
    nextQuestInSubgroup = "quests/errands_town_third/mend" }),

  mend = errand("VeraThirdErrands", { id = 186, nameQuest = "Vera. On the mend", questType = "TalkNPC",
    location = MILLBROOK, npc = person "vera", reward = need { gold = 20, crystal = 3 } }),

  -- Pip: a pumpkin to carve into a lantern for the supper, and a riddle about it for Vera.
  lantern = errand("PipThirdErrands", { id = 190, nameQuest = "Pip. A pumpkin lantern", questType = "FindItem",
    location = HOLLOW, items = need { pumpkin = 1 }, npc = person "pip",
    reward = need { crystal = 4 }, energy = 10,
    nextQuestInSubgroup = "quests/errands_town_third/riddle" }),

  riddle = errand("PipThirdErrands", { id = 191, nameQuest = "Pip. A riddle for Vera", questType = "TalkNPC",
    location = MILLBROOK, npc = person "vera", reward = need { gold = 10, crystal = 3 } }),
}
