-- The errands of Millbrook's people, beside the story. Mila's and Vera's open as each friendship
-- grows (their `quests`, with `minRelation`), and each hand-in raises the friendship enough to open
-- the next. Pip keeps no friendship: his open one after another as he hands them out himself, from
-- the day he is met. Each person's chain is a subgroup of its own, so that only its first errand
-- still open runs, and none can be missed: each waits for what it asks and checks it again at every
-- launch. Their entries in the quest log, and the talks that hand them out and in, are in
-- dialogue/_errands_town.lua.

local kit = require "quests/_kit"
local HOLLOW, MILLBROOK = "locations/willow_hollow/location", "locations/millbrook/location"
-- The barrier on the road upriver, and the town's recycling machine.
local ROAD_UPRIVER, RECYCLING = "TRIGGER_4", "STATIC_SCENE_130"

--- The town's own rubbish, which alone makes it clean (locations/millbrook/_gathering.lua).
local function town_rubbish()
  local ids = {}
  for number = 0, 9 do ids[#ids + 1] = "TRASH_" .. number end
  return ids
end

local need = kit.need

local person = kit.person

local function errand(subgroup, fields) return kit.quest("Side", subgroup, fields) end

return assets {
  -- Mila, the herbalist: seeds from the first carrots, a basket of carrots from the next, and a
  -- bundle of her herbs for Vera.
  seeds = errand("MilaErrands", { id = 100, nameQuest = "Mila. Seeds to share", questType = "FindItem",
    location = HOLLOW, items = need { carrot_seeds = 6 }, npc = person "mila", minRelation = 10,
    reward = need { gold = 30, crystal = 3 } }),

  carrots = errand("MilaErrands", { id = 101, nameQuest = "Mila. Carrots for the soup", questType = "FindItem",
    location = HOLLOW, items = need { carrot = 10 }, npc = person "mila", minRelation = 15,
    reward = need { gold = 60, crystal = 5, soup = 1 }, energy = 10 }),

  herbs = errand("MilaErrands", { id = 102, nameQuest = "Mila. Herbs for Vera", questType = "TalkNPC",
    location = MILLBROOK, npc = person "vera", minRelation = 20, reward = need { gold = 20, crystal = 3 } }),

  -- Vera, the postmistress: a letter for Pip, planks for a shelf of pigeonholes, and a look up the
  -- road upriver, which closes by itself at the barrier.
  letter = errand("VeraErrands", { id = 103, nameQuest = "Vera. A letter for Pip", questType = "TalkNPC",
    location = MILLBROOK, npc = person "pip", minRelation = 20, reward = need { gold = 15, crystal = 3 } }),

  shelf = errand("VeraErrands", { id = 104, nameQuest = "Vera. A sorting shelf", questType = "FindItem",
    location = HOLLOW, items = need { plank = 6 }, npc = person "vera", minRelation = 25,
    reward = need { gold = 50, crystal = 4 } }),

  upriver = errand("VeraErrands", { id = 105, nameQuest = "Vera. Post upriver", questType = "Trigger",
    location = MILLBROOK, triggersGlobalID = ROAD_UPRIVER, countVisit = 1, minRelation = 30,
    reward = need { crystal = 5 }, energy = 15 }),

  -- Pip: the square cleared, the town's recycling machine tried, and a kite of planks and plastic.
  -- The sort closes by itself as it begins, for the machine's job is gone once its goods are taken.
  -- Pip asks for the kite once the pond in the hollow is clean, to fly it there.
  square = errand("PipErrands", { id = 106, nameQuest = "Pip. A tidy square", questType = "Destruction",
    location = MILLBROOK, destructionsGlobalID = town_rubbish(), npc = person "pip",
    reward = need { crystal = 4 }, energy = 15 }),

  sorting = errand("PipErrands", { id = 107, nameQuest = "Pip. The sorting game", questType = "Puzzle",
    location = MILLBROOK, buildsGlobalID = { RECYCLING }, reward = need { crystal = 3, gold = 10 } }),

  kite = errand("PipErrands", { id = 108, nameQuest = "Pip. A kite", questType = "FindItem",
    location = HOLLOW, items = need { plank = 2, plastic = 2 }, npc = person "pip",
    reward = need { crystal = 5 }, energy = 10 }),
}
