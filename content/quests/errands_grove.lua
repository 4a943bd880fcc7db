-- The fourth errands of Oskar and Pixel, which open in Oskar's talk once his sails turn: the grove
-- behind the house made whole. Oskar has staked out a soil cleaner by the old quarry, which wants
-- charcoal from the kiln once it stands, and stone for the grove's tumbled wall; Pixel switches on
-- the grove's dark eco beacon, wants the last of the rubbish cleared, and then biofuel, which burns longer than charcoal.
-- Once the grove is green, Oskar hears of it. The talks are in dialogue/_errands_grove.lua.
--
-- None of them can be missed: the site and the beacon wait where they stand; wood for charcoal
-- grows again in the clean grove, stone comes back to the quarry and out of Millbrook's mine, and
-- wheat and compost for biofuel are grown and made at home.

local kit = require "quests/_kit"
local HOLLOW = "locations/willow_hollow/location"
--- The soil cleaner's site by the quarry, and the eco beacon under the grove's birches
--- (locations/willow_hollow/_grove_cleaners.lua).
local GROVE_SITE, GROVE_BEACON = "BUILD_PLAYER_89", "STATIC_SCENE_22"

local need, person = kit.need, kit.person

--- The rubbish of the grove, as the hollow numbers it.
local function grove_rubbish()
  local ids = {}
  for number = 40, 48 do ids[#ids + 1] = "TRASH_" .. number end
  return ids
end

local function errand(subgroup, fields) return kit.quest("Side", subgroup, fields) end

return assets {
  -- Oskar: the site, which closes by itself as the cleaner stands, and its charcoal.
  cleaner = errand("OskarGroveErrands", { id = 220, nameQuest = "Oskar. A cleaner for the grove", questType = "Foundation",
    location = HOLLOW, buildsGlobalID = { GROVE_SITE }, reward = need { gold = 40, crystal = 5 }, energy = 15,
    nextQuestInSubgroup = "quests/errands_grove/charcoal" }),

  -- Closes by itself once the bag holds the charcoal: the drone's own errand of fuel for the
  -- cleaner, which it names as the cleaner stands, would take the place of one about lighting it.
  charcoal = errand("OskarGroveErrands", { id = 221, nameQuest = "Oskar. Charcoal for the cleaner", questType = "FindItem",
    location = HOLLOW, items = need { charcoal = 2 }, reward = need { gold = 20, crystal = 4 }, energy = 10,
    nextQuestInSubgroup = "quests/errands_grove/wall" }),

  wall = errand("OskarGroveErrands", { id = 222, nameQuest = "Oskar. Stone for the old wall", questType = "FindItem",
    location = HOLLOW, items = need { stone = 6 }, npc = person "oskar", reward = need { gold = 50, crystal = 5 }, energy = 10 }),

  -- Started as Pixel's biofuel is in hand: the grove green, and Oskar told.
  whole = errand("OskarGroveErrands", { id = 223, nameQuest = "Oskar. The grove made whole", questType = "TalkNPC",
    location = HOLLOW, npc = person "oskar", reward = need { gold = 60, crystal = 8 }, energy = 20 }),

  -- Pixel: the beacon, which closes by itself as it lights; the rubbish; and biofuel, once two are in the bag.
  beacon = errand("PixelGroveErrands", { id = 225, nameQuest = "Pixel. A beacon for the grove", questType = "Interact",
    location = HOLLOW, buildsGlobalID = { GROVE_BEACON }, reward = need { crystal = 4 }, energy = 10 }),

  -- What rubbish the road has left in the grove; it closes by itself once the last is gone.
  rubbish = errand("PixelGroveErrands", { id = 227, nameQuest = "Pixel. The last of the rubbish", questType = "Destruction",
    location = HOLLOW, destructionsGlobalID = grove_rubbish(), reward = need { crystal = 5, gold = 20 }, energy = 10 }),

  biofuel = errand("PixelGroveErrands", { id = 226, nameQuest = "Pixel. Fuel that lasts", questType = "FindItem",
    location = HOLLOW, items = need { biofuel = 2 }, reward = need { crystal = 5, gold = 20 }, energy = 10,
    nextQuestInSubgroup = "quests/errands_grove/whole" }),
}
