-- The second errands of the people upriver, which open in their talks once the first ones are
-- done: Oskar longs for a taste of summer and asks Ilya to supper; Pixel keeps seeds back from the
-- tomatoes; and Ilya, his furnace mended, wants tomatoes for the Works too,
-- sends the player to break an ember stone in town, and gives his answer for Oskar. The talks that
-- open and hand them in are in dialogue/_errands_upriver_more.lua.
--
-- None of them can be missed: tomatoes grow again from seeds that the bench makes of one, or that
-- the stall in town sells; the ember stone, once broken, counts for good, even before
-- the errand opens; and a word to carry is never lost.

local kit = require "quests/_kit"
local HOLLOW, YARD = "locations/willow_hollow/location", "locations/works_yard/location"
local MILLBROOK = "locations/millbrook/location"
--- The ember stone on the edge of Millbrook; the one that grows there again later is another.
local EMBER_STONE = "STATIC_DESTRUCTION_0"

local need, person = kit.need, kit.person

local function errand(subgroup, fields) return kit.quest("Side", subgroup, fields) end

return assets {
  -- Oskar: tomatoes from the bed at home, then an invitation carried up to the Works.
  tomatoes = errand("OskarMoreErrands", { id = 160, nameQuest = "Oskar. A taste of summer", questType = "FindItem",
    location = HOLLOW, items = need { tomato = 3 }, npc = person "oskar",
    reward = need { gold = 40, crystal = 4 }, energy = 10,
    nextQuestInSubgroup = "quests/errands_upriver_more/supper" }),

  supper = errand("OskarMoreErrands", { id = 161, nameQuest = "Oskar. Supper at the mill", questType = "TalkNPC",
    location = YARD, npc = person "ilya", reward = need { gold = 20, crystal = 3 } }),

  -- Pixel, as Oskar takes the tomatoes: two seeds at home, in the bag or a chest, so that the bed
  -- can grow them again. It closes by itself.
  tomato_seeds = errand("PixelMoreErrands", { id = 165, nameQuest = "Pixel. Seeds of summer", questType = "FindItem",
    location = HOLLOW, items = need { tomato_seeds = 2 }, reward = need { crystal = 2 }, energy = 10 }),

  -- Ilya, once his bricks are in: tomatoes for the night shift, the ember stone in Millbrook on the
  -- way down, which closes by itself as it breaks, and his answer to Oskar.
  works_tomatoes = errand("IlyaMoreErrands", { id = 170, nameQuest = "Ilya. Tomatoes for the night shift",
    questType = "FindItem", location = YARD, items = need { tomato = 2 }, npc = person "ilya",
    reward = need { gold = 30, crystal = 4 }, energy = 10,
    nextQuestInSubgroup = "quests/errands_upriver_more/ember_stone" }),

  ember_stone = errand("IlyaMoreErrands", { id = 171, nameQuest = "Ilya. The ember stone", questType = "Destruction",
    location = MILLBROOK, destructionsGlobalID = { EMBER_STONE }, reward = need { crystal = 3 }, energy = 10,
    nextQuestInSubgroup = "quests/errands_upriver_more/answer" }),

  answer = errand("IlyaMoreErrands", { id = 172, nameQuest = "Ilya. An answer for Oskar", questType = "TalkNPC",
    location = HOLLOW, npc = person "oskar", reward = need { gold = 20, crystal = 5 }, energy = 15 }),
}
