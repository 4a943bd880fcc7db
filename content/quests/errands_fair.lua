-- The fifth errands of Vera, Mila and Oskar, which open once Vera's post takes the Works' orders: a
-- spring fair on Millbrook's square. Vera wants boards for the stalls, and Pip wants the player to
-- see the stone by the mine shatter, the fair's old opening; Mila keeps a tea table, and then wants
-- the trader's grow mix as prizes for the week's contest of the fair's growers. Oskar, who keeps away
-- from crowds, comes only for a good friend: once he is one, he asks for stone from the mine for a
-- hearth on the square, to bake at. With the hearth and the prizes in, Vera sends word up to him.
-- Their talks are in dialogue/_errands_fair.lua.
--
-- None can be missed: the hollow's trees grow back for planks, the pond's bushes for the teas' berries,
-- the mine keeps digging stone, the stall always sells grow mix, and a friendship only grows, with
-- talks, gifts and orders, whenever it is open.

local kit = require "quests/_kit"
local MILLBROOK = "locations/millbrook/location"
--- The spot before the stone that shatters, by the mine (locations/millbrook/_fair.lua).
local STONE_SPOT = "TRIGGER_5"

local need, person = kit.need, kit.person

local function errand(subgroup, fields) return kit.quest("Side", subgroup, fields) end

return assets {
  -- Vera: boards for the stalls, handed to her.
  stalls = errand("VeraFairErrands", { id = 320, nameQuest = "Vera. Stalls for the fair", questType = "FindItem",
    location = MILLBROOK, items = need { plank = 6 }, npc = person "vera",
    reward = need { gold = 40, crystal = 4 }, energy = 10 }),

  -- Pip: the stone by the mine, which closes by itself as the player comes up to it.
  stone = errand("PipFairErrands", { id = 321, nameQuest = "Pip. The stone that shatters", questType = "Trigger",
    location = MILLBROOK, triggersGlobalID = STONE_SPOT, countVisit = 1, reward = need { crystal = 3 }, energy = 10 }),

  -- Mila: two teas for her table, then two grow mix from the stall for the contest's prizes.
  tea = errand("MilaFairErrands", { id = 322, nameQuest = "Mila. A tea table", questType = "FindItem",
    location = MILLBROOK, items = need { tea = 2 }, npc = person "mila",
    reward = need { gold = 45, crystal = 5 }, energy = 10 }),

  prizes = errand("MilaFairErrands", { id = 325, nameQuest = "Mila. Prizes for the contest", questType = "FindItem",
    location = MILLBROOK, items = need { grow_mix = 2 }, npc = person "mila",
    reward = need { gold = 50, crystal = 4 }, energy = 10 }),

  -- Vera: Oskar a good enough friend to come down; it closes by itself once he is.
  friend = errand("VeraFairErrands", { id = 323, nameQuest = "Vera. A friend at the mill", questType = "RelationNPC",
    location = MILLBROOK, npcRelation = person "oskar", needRelation = 80,
    reward = need { gold = 30, crystal = 5 }, energy = 15 }),

  -- Oskar: stone for a hearth on the square, handed to Vera, who has it built.
  hearth = errand("OskarFairErrands", { id = 324, nameQuest = "Oskar. A hearth on the square", questType = "FindItem",
    location = MILLBROOK, items = need { stone = 6 }, npc = person "vera",
    reward = need { gold = 45, crystal = 5 }, energy = 10 }),

  -- Vera's word up to Oskar, once the hearth and the prizes are in.
  opens = errand("VeraFairErrands", { id = 326, nameQuest = "Vera. The fair opens", questType = "TalkNPC",
    location = MILLBROOK, npc = person "oskar", reward = need { gold = 60, crystal = 8 }, energy = 20 }),
}
