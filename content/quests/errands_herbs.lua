-- Pip's and Mila's fourth errands, which open once Pip's third chain is done: Pip, let in at Mila's
-- garden gate, wants to grow herbs like her, and she teaches him through the player. A cup of
-- berry tea for her, brewed in the kiln from the pond's berries; clean water from the pump for
-- seedlings; carrots for Pip from a little plot of the garden zone at home, sown from the seeds
-- that she gives; his news back to her; wheat from the plots, the slow crop that teaches patience,
-- and two cups of tea for the lesson; and her word back to him. It is one subgroup: each errand
-- starts as the one before is handed in; the teas for the lesson, which run beside the wheat, are
-- a subgroup of their own, as a subgroup counts only one errand at a time.
--
-- None can be missed: the pond's bushes ripen again and again, the pump never runs dry, the stall
-- sells carrot and wheat seeds, the garden zone always has room for a plot once an empty one is
-- taken away, and the two stay where they live. Their talks are in dialogue/_errands_herbs.lua.

local kit = require "quests/_kit"
local HOLLOW, MILLBROOK = "locations/willow_hollow/location", "locations/millbrook/location"
--- The hollow's pump.
local PUMP = "STATIC_SCENE_61"

local need, person = kit.need, kit.person

local function errand(fields, subgroup) return kit.quest("Side", subgroup or "HerbErrands", fields) end

return assets {
  -- Pip: a cup of berry tea for his aunt, to thank her for the open gate. She pays in carrot seeds
  -- for his first patch.
  tea = errand { id = 260, nameQuest = "Pip. Tea for Auntie Mila", questType = "FindItem",
    location = HOLLOW, items = need { tea = 1 }, npc = person "mila",
    reward = need { gold = 30, crystal = 4, carrot_seeds = 2 }, energy = 10 },

  -- Mila: the first lesson, water from the pump rather than the pond; it closes by itself.
  pump = errand { id = 261, nameQuest = "Mila. Clean water for seedlings", questType = "Interact",
    location = HOLLOW, buildsGlobalID = { PUMP }, reward = need { crystal = 3 }, energy = 10,
    nextQuestInSubgroup = "quests/errands_herbs/patch" },

  patch = errand { id = 262, nameQuest = "Mila. A patch for Pip", questType = "FindItem",
    location = HOLLOW, items = need { carrot = 3 }, npc = person "pip",
    reward = need { gold = 25, crystal = 5 }, energy = 15 },

  -- Pip: his news for Mila, that his carrots came up.
  news = errand { id = 263, nameQuest = "Pip. They came up!", questType = "TalkNPC",
    location = MILLBROOK, npc = person "mila", reward = need { gold = 10, crystal = 3 } },

  -- Mila: the second lesson, a slow crop, and tea to drink over it.
  wheat = errand { id = 264, nameQuest = "Mila. A slower crop", questType = "FindItem",
    location = HOLLOW, items = need { wheat = 5 }, npc = person "mila",
    reward = need { gold = 45, crystal = 5 }, energy = 15 },

  lesson_tea = errand({ id = 265, nameQuest = "Mila. Tea for the lesson", questType = "FindItem",
    location = HOLLOW, items = need { tea = 2 }, npc = person "mila",
    reward = need { gold = 40, crystal = 5 }, energy = 10 }, "HerbTeaErrands"),

  -- Mila's word back to Pip: a bed of his own beside her herbs, come spring.
  word = errand { id = 266, nameQuest = "Mila. A bed beside the herbs", questType = "TalkNPC",
    location = MILLBROOK, npc = person "pip", reward = need { gold = 20, crystal = 5 } },
}
