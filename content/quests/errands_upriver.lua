-- The errands of the people upriver of Millbrook: Oskar, up at his windmill, and Ilya, at the Works,
-- and the small one that Pixel suggests on the way. The first of each person's chain opens once they
-- like the player well enough (the person's `quests`, with `minRelation`); each of the others starts
-- as the one before it is handed in. Their talks are in dialogue/_errands_upriver.lua.
--
-- None of them can be missed: what each asks for can always be had again (stone and wood from the
-- land, wheat from the beds, bricks from the kiln), and each checks it afresh at every launch.

local kit = require "quests/_kit"
local HOLLOW, YARD = "locations/willow_hollow/location", "locations/works_yard/location"

--- The boulders on the cart track below the grove: Stone2, Stone4 and Stone5 of the hollow.
local CART_TRACK = { "STATIC_DESTRUCTION_1", "STATIC_DESTRUCTION_3", "STATIC_DESTRUCTION_4" }

local need = kit.need

local person = kit.person

local function errand(subgroup, fields) return kit.quest("Side", subgroup, fields) end

return assets {
  -- Oskar: stone, grain and wood, each in the miller's trade.
  cart_track = errand("OskarErrands", { id = 120, nameQuest = "Oskar. The cart track", questType = "Destruction",
    location = HOLLOW, destructionsGlobalID = CART_TRACK, npc = person "oskar", minRelation = 15,
    reward = need { wheat_seeds = 2, crystal = 3 }, energy = 10,
    nextQuestInSubgroup = "quests/errands_upriver/grain" }),

  grain = errand("OskarErrands", { id = 121, nameQuest = "Oskar. Grain for the mill", questType = "FindItem",
    location = HOLLOW, items = need { wheat = 6 }, npc = person "oskar",
    reward = need { bread = 2, crystal = 5, gold = 30 },
    nextQuestInSubgroup = "quests/errands_upriver/planks_upriver" }),

  -- Carried up to the Works, and handed to Ilya there.
  planks_upriver = errand("OskarErrands", { id = 122, nameQuest = "Oskar. Planks for the Works", questType = "FindItem",
    location = YARD, items = need { plank = 4 }, npc = person "ilya",
    reward = need { crystal = 5 }, energy = 15 }),

  -- Pixel, as Oskar takes the wheat: a few seeds kept back from the sheaves, so that the bed need
  -- never wait for the trader. It closes as soon as they are at home, in the bag or a chest.
  seed_stock = errand("PixelErrands", { id = 125, nameQuest = "Pixel. Seeds to keep", questType = "FindItem",
    location = HOLLOW, items = need { wheat_seeds = 4 }, reward = need { crystal = 2 }, energy = 10 }),

  -- Ilya: a filter for Oskar's well, a kiln at home, and bricks from it for the Works.
  mill_filter = errand("IlyaErrands", { id = 130, nameQuest = "Ilya. A filter for the mill", questType = "FindItem",
    location = HOLLOW, items = need { filter = 1 }, npc = person "oskar", minRelation = 20,
    reward = need { crystal = 5, scrap = 2 },
    nextQuestInSubgroup = "quests/errands_upriver/kiln" }),

  -- It closes as soon as the kiln stands, since a building once there stays there.
  kiln = errand("IlyaErrands", { id = 131, nameQuest = "Ilya. A kiln at home", questType = "Build",
    location = HOLLOW, builds = { "objects/kiln" }, reward = need { crystal = 5 }, energy = 10,
    nextQuestInSubgroup = "quests/errands_upriver/bricks" }),

  bricks = errand("IlyaErrands", { id = 132, nameQuest = "Ilya. Bricks for the furnace", questType = "FindItem",
    location = YARD, items = need { brick = 2 }, npc = person "ilya",
    reward = need { crystal = 10, gold = 80 }, energy = 20 }),
}
