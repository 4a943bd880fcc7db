-- Errands about the hollow that nobody asks for: the place itself suggests them. Each chain is a
-- subgroup of its own, so that they can run side by side with the opening. The opening starts them
-- as the player comes to what they are about (dialogue/_opening.lua), and none can be missed:
-- each waits for what it asks and checks it again at every launch.

local kit = require "quests/_kit"
local HOLLOW = "locations/willow_hollow/location"

local need = kit.need

local function errand(subgroup, fields)
  fields.group, fields.subgroup, fields.location = "Side", subgroup, HOLLOW
  return QuestData(fields)
end

--- The rubbish of the grove, as the hollow numbers it.
local function grove_rubbish()
  local ids = {}
  for number = 40, 48 do ids[#ids + 1] = "TRASH_" .. number end
  return ids
end

local STORE, FIRST_BED, OLD_SITE = "STATIC_SCENE_82", "STATIC_SCENE_60", "BUILD_PLAYER_90"

return assets {
  berries = errand("Berries", { id = 20, nameQuest = "Side. Berries", questType = "FindItem",
    items = need { berries = 5 }, reward = need { bread = 1 } }),

  lookout = errand("Lookout", { id = 21, nameQuest = "Side. Lookout", questType = "Trigger",
    triggersGlobalID = "TRIGGER_1", countVisit = 1, reward = need { crystal = 2 } }),

  grove = errand("Grove", { id = 22, nameQuest = "Side. Grove", questType = "Destruction",
    destructionsGlobalID = grove_rubbish(), reward = need { crystal = 5 }, energy = 10 }),

  -- The store room grows a level at a time, so the second step waits for the next level.
  store = errand("Store", { id = 23, nameQuest = "Side. Store", questType = "Upgrade",
    buildsGlobalID = { STORE }, items = need { wood = 4, stone = 2 }, reward = need { crystal = 3 },
    nextQuestInSubgroup = "quests/side/chest" }),

  chest = errand("Store", { id = 24, nameQuest = "Side. Chest", questType = "UpgradeToBuild",
    buildsGlobalID = { STORE }, builds = { "objects/chest" }, items = need { plank = 10, brick = 4 },
    reward = need { crystal = 5 } }),

  well = errand("Well", { id = 25, nameQuest = "Side. Well", questType = "Build",
    builds = { "objects/well" }, reward = need { crystal = 3 }, energy = 10 }),

  soil = errand("Soil", { id = 26, nameQuest = "Side. Soil", questType = "RemoveItemFromBuild",
    buildsGlobalID = { FIRST_BED }, items = need { grow_mix = 1 }, reward = need { crystal = 2 }, energy = 10 }),

  -- The air cleaner that somebody left half built on the plot: finish it, then light it.
  old_site = errand("Air", { id = 27, nameQuest = "Side. Old site", questType = "Foundation",
    buildsGlobalID = { OLD_SITE }, reward = need { crystal = 3 },
    nextQuestInSubgroup = "quests/side/clean_air" }),

  clean_air = errand("Air", { id = 28, nameQuest = "Side. Clean air", questType = "Interact",
    builds = { "objects/air_cleaner" }, reward = need { crystal = 5 }, energy = 15 }),
}
