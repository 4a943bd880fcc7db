-- The opening chapter: from the bunker to a clean pond. One chain, each quest starting the next.
-- Their entries in the quest log, and the player's words that close some of them, are in
-- dialogue/_opening.lua; the names there and the ids here go together.
--
-- Pixel, the drone, meets the player as the walk into the hollow closes, points at the yard's
-- rubbish and looks the land over; what it finds stands in the log beside the yard, and clearing the
-- yard's rubbish counts toward both.
--
-- The harvest is handed in to Mila, and the pond to Oskar, whose chapter goes on in
-- quests/chapters.lua.

local kit = require "quests/_kit"
local BUNKER, HOLLOW, MILLBROOK = "locations/bunker/location", "locations/willow_hollow/location",
  "locations/millbrook/location"

local need = kit.need

--- A quest of the chain "Opening", whose order is its place in the chapter.
local function step(fields) return kit.quest("Main", "Opening", fields) end

--- The rubbish of the yard, as the hollow numbers it.
local function yard_rubbish()
  local ids = {}
  for number = 0, 9 do ids[#ids + 1] = "TRASH_" .. number end
  return ids
end

--- A step of a first lesson, on the element of that key. By default the player has to touch the
--- element itself, which the hand shows with a tap; `text` is the hint's key, by default the key
--- followed by "Hint".
local function show(key, options)
  options = options or {}
  return {
    Key = key, KeyText = options.text or key .. "Hint", TypeUI = options.touch or "AreaClickable",
    ShowHand = options.hand ~= false, HandAnimationType = options.hold and "Press" or "Click",
    backgroundAlpha = options.shade,
  }
end

--- The first moves, a few in each of the first quests: where to look, how to walk and look around,
--- the action button, the bag and the garden bed. A lesson starts again in each scene that loads
--- while its quest is followed, so the bunker's are all in its own quest.
local lessons = {
  tools = {
    show("QuestBox", { touch = "ButtonOkClickable", hand = false }),
    show("Joystick", { hold = true }),
    show("CameraPad", { hold = true }),
    show "ActionButton",
  },
  yard = { show("ActionButton.Hold", { text = "ActionButtonHoldHint", hold = true }) },
  tree = { show "InventoryButton", show("InventoryMenu.Bag", { text = "InventoryBagHint", touch = "ButtonOkClickable", hand = false }) },
  -- The bed's own controls stay in reach, as the player may water before sowing.
  harvest = {
    show("GardenBedMenu.Water", { text = "GardenBedMenuHint", touch = "ButtonOkClickable", hand = false }),
    show("GardenBedMenu.Grow", { text = "GardenGrowHint", touch = "NonClickable", shade = 0 }),
  },
}

return assets {
  tools = step { id = 1, nameQuest = "Opening. Tools", questType = "FindItem", location = BUNKER,
    items = need { axe = 1, pickaxe = 1 },
    isTutorial = true, tutorialQuestUIStages = lessons.tools,
    nextQuestInSubgroup = "quests/opening/past" },

  past = step { id = 2, nameQuest = "Opening. Into the past", questType = "Trigger", location = HOLLOW,
    triggersGlobalID = "TRIGGER_2", countVisit = 1,
    reward = need { crystal = 3 },
    nextQuestInSubgroup = "quests/opening/yard" },

  yard = step { id = 3, nameQuest = "Opening. The yard", questType = "Destruction", location = HOLLOW,
    destructionsGlobalID = yard_rubbish(), playerMonologue = true,
    isTutorial = true, tutorialQuestUIStages = lessons.yard,
    reward = need { crystal = 5 }, energy = 20, showCutsceneOnEnd = true, cutsceneKey = "YARD",
    nextQuestInSubgroup = "quests/opening/tree" },

  tree = step { id = 4, nameQuest = "Opening. A tree", questType = "Destruction", location = HOLLOW,
    destructionsGlobalID = { "GROW_0", "GROW_1" },
    isTutorial = true, tutorialQuestUIStages = lessons.tree,
    energy = 15,
    nextQuestInSubgroup = "quests/opening/harvest" },

  harvest = step { id = 5, nameQuest = "Opening. First harvest", questType = "FindItem", location = HOLLOW,
    items = need { carrot = 12 }, npc = "characters/mila",
    isTutorial = true, tutorialQuestUIStages = lessons.harvest,
    reward = need { carrot_seeds = 4 }, showCutsceneOnEnd = true, cutsceneKey = "HARVEST",
    nextQuestInSubgroup = "quests/opening/market" },

  market = step { id = 6, nameQuest = "Opening. Market day", questType = "FindItem", location = MILLBROOK,
    items = need { gold = 120 },
    reward = need { crystal = 5 },
    nextQuestInSubgroup = "quests/opening/cleaner" },

  cleaner = step { id = 7, nameQuest = "Opening. The cleaner", questType = "Build", location = HOLLOW,
    builds = { "objects/water_cleaner" },
    energy = 20,
    nextQuestInSubgroup = "quests/opening/pond" },

  pond = step { id = 8, nameQuest = "Opening. The pond", questType = "Interact", location = HOLLOW,
    builds = { "objects/water_cleaner" }, npc = "characters/oskar",
    reward = need { crystal = 10, bread = 2 },
    nextQuestInSubgroup = "quests/chapters/bench" },
}
