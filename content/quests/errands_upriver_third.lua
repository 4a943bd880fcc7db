-- The third errands of the people upriver, which open in their talks once the second ones are
-- done. Ilya sends the river's last pipes round the old outfall, on a board of the hall, and gives
-- the copper of the old pipes, melted into ingots, for the bearings of Oskar's sails; once they
-- turn, he wants the furnace's steam pipes laid. Oskar takes the copper for his windmill and sends
-- word of it up to the Works, and Pixel sends two of his loaves up with it. The talks that open and
-- hand them in are in dialogue/_errands_upriver_third.lua.
--
-- None of them can be missed: a board waits until it is solved; ingots come from ore at the
-- upgraded kiln for one who sold Ilya's, and ore from the ember stones, which grow again; bread
-- comes out of the kiln as well; and a word to carry is never lost.

local kit = require "quests/_kit"
local HOLLOW, YARD, HALL = "locations/willow_hollow/location", "locations/works_yard/location",
  "locations/works_hall/location"
--- The boards on the hall's west wall (locations/works_hall/_pipes.lua).
local RIVER_PIPES, FURNACE_PIPES = "STATIC_SCENE_14", "STATIC_SCENE_15"

local need, person = kit.need, kit.person

local function errand(subgroup, fields) return kit.quest("Side", subgroup, fields) end

return assets {
  -- Ilya: the river's board, which closes by itself as it is solved, then a word with him.
  river_pipes = errand("IlyaThirdErrands", { id = 200, nameQuest = "Ilya. Round the old outfall", questType = "Puzzle",
    location = HALL, buildsGlobalID = { RIVER_PIPES }, reward = need { crystal = 8 }, energy = 15,
    nextQuestInSubgroup = "quests/errands_upriver_third/copper" }),

  copper = errand("IlyaThirdErrands", { id = 201, nameQuest = "Ilya. Copper from the old pipes", questType = "TalkNPC",
    location = YARD, npc = person "ilya", reward = need { ingot = 2, crystal = 5 } }),

  -- Started as Oskar's news is heard; it closes by itself as the board is solved.
  furnace_pipes = errand("IlyaThirdErrands", { id = 202, nameQuest = "Ilya. Steam pipes for the furnace",
    questType = "Puzzle", location = HALL, buildsGlobalID = { FURNACE_PIPES },
    reward = need { crystal = 10, gold = 40 }, energy = 20 }),

  -- Oskar: copper for his sails, then word of it carried up to the Works.
  sails = errand("OskarThirdErrands", { id = 205, nameQuest = "Oskar. Copper for the sails", questType = "FindItem",
    location = HOLLOW, items = need { ingot = 2 }, npc = person "oskar",
    reward = need { gold = 50, crystal = 5, bread = 2 }, energy = 10,
    nextQuestInSubgroup = "quests/errands_upriver_third/sails_turn" }),

  sails_turn = errand("OskarThirdErrands", { id = 206, nameQuest = "Oskar. The sails turn", questType = "TalkNPC",
    location = YARD, npc = person "ilya", reward = need { gold = 25, crystal = 4 } }),

  -- Pixel, as Oskar pays in bread: two loaves for the night shift, handed to Ilya.
  bread = errand("PixelThirdErrands", { id = 210, nameQuest = "Pixel. Bread for the night shift", questType = "FindItem",
    location = YARD, items = need { bread = 2 }, npc = person "ilya", reward = need { crystal = 3 }, energy = 10 }),
}
