-- The story's chapters 2 to 5, after the opening: Mila's little plots, Oskar's bench and his walk
-- home, Vera's call and the friendship that her orders grow, Ilya's call up to the Works and their
-- first puzzles, and the errands that the people give once they know the player a little. The harvest (Mila's) and the pond (Oskar's) stay in quests/opening.lua.
-- Their entries in the quest log, and the talks that hand them in, are in dialogue/_chapters.lua.

local kit = require "quests/_kit"
local HOLLOW, MILLBROOK = "locations/willow_hollow/location", "locations/millbrook/location"
local YARD, HALL = "locations/works_yard/location", "locations/works_hall/location"
local WORKBENCH, OSKARS_DOORSTEP = "BUILD_PLAYER_12", "TRIGGER_3"
-- The Works' stations of the chapter: the hall's tutorial pipe board and the terminal with the
-- virus game, and the yard's recycling station.
local TUTORIAL_PIPES, VIRUS_TERMINAL, YARD_RECYCLING = "STATIC_SCENE_10", "STATIC_SCENE_20", "STATIC_SCENE_10"
local ILYAS_SPOT = require("locations/works_yard/_places").ilya
-- The rest of the Works: the zone before the hall's gate, the fuse box, room 2's board, the control
-- room's two stations, and the yard's rubbish as it lies at the first visit.
local GATE_REACHED = "STATIC_SCENE_51" -- As locations/works_yard/_story.lua places it.
local FUSE_BOX, ROOM_TWO_PIPES, CONTROL_ROOM = "STATIC_SCENE_32", "STATIC_SCENE_12", { "STATIC_SCENE_13", "STATIC_SCENE_23" }
local YARD_RUBBISH = {}
for number = 0, 11 do YARD_RUBBISH[#YARD_RUBBISH + 1] = "TRASH_" .. number end
--- What the hall's machine makes. The waste of its sludge tank, which only the factory gives, Ilya
--- asks to see as he takes the quest in (dialogue/_chapters.lua).
local FACTORY = { goods = "filter" }

local need = kit.need

--- A person of the story, by their asset.
local person = kit.person

--- Oskar, climbed down at the end of his ride, steps onto his doorstep, where his film finds him.
local function oskar_at_home()
  local spot = require("locations/willow_hollow/_places").oskar_at_home
  local height = require("locations/willow_hollow/_land").height(spot.at[1], spot.at[2])
  return { NPC = person "oskar", locationData = HOLLOW, position = { spot.at[1], height, spot.at[2] }, rotation = { 0, spot.turn, 0 } }
end

local function chapter(subgroup, fields) return kit.quest("Main", subgroup, fields) end

--- An errand of a person, which their relation opens (the person's `quests`, with `minRelation`).
local function errand(subgroup, fields) return kit.quest("Side", subgroup, fields) end

return assets {
  -- Chapter 3: the pond is handed in to Oskar, who asks for a sturdier bench and comes to see it.
  -- The upgrade closes by itself: a bench's level is only measured against the level that it had
  -- when the quest began, which a restart would take as the start again.
  bench = chapter("Oskar", { id = 30, nameQuest = "Oskar. A better bench", questType = "Upgrade", location = HOLLOW,
    buildsGlobalID = { WORKBENCH }, items = need { plank = 4, stone = 4 },
    reward = need { crystal = 5 }, energy = 10,
    nextQuestInSubgroup = "quests/chapters/tell" }),

  tell = chapter("Oskar", { id = 34, nameQuest = "Oskar. The bench is ready", questType = "TalkNPC", location = HOLLOW,
    npc = person "oskar",
    nextQuestInSubgroup = "quests/chapters/see" }),

  -- He follows the player down to the yard, and looks at the bench as the player uses it.
  see = chapter("Oskar", { id = 31, nameQuest = "Oskar. Come and see", questType = "Interact", location = HOLLOW,
    buildsGlobalID = { WORKBENCH }, npc = person "oskar", npcFolowToPlayer = person "oskar", npcFolow = true,
    reward = need { hoverboard = 1 },
    nextQuestInSubgroup = "quests/chapters/lift" }),

  -- Then he rides on the player's back, up to his doorstep, whose zone counts the arrival.
  lift = chapter("Oskar", { id = 32, nameQuest = "Oskar. A lift home", questType = "Trigger", location = HOLLOW,
    triggersGlobalID = OSKARS_DOORSTEP, countVisit = 1,
    npcFolowToPlayer = person "oskar", npcFolow = false, npcSitPlayer = person "oskar", npcSit = true,
    nextQuestInSubgroup = "quests/chapters/home" }),

  home = chapter("Oskar", { id = 33, nameQuest = "Oskar. Home again", questType = "TalkNPC", location = HOLLOW,
    npc = person "oskar", npcSitPlayer = person "oskar", npcSit = false, npcMovement = { oskar_at_home() },
    reward = need { crystal = 10 }, energy = 20, showCutsceneOnEnd = true, cutsceneKey = "HOME",
    nextQuestInSubgroup = "quests/chapters/call" }),

  -- Chapter 4: Vera calls, and the order board's offers begin; orders, talks and gifts make friends.
  -- Each of her quests sends a letter as it begins: the first tells of a parcel, and reading it
  -- starts the errand below; the second brings a welcome gift, and names the call that is behind the
  -- player by then, so that reading it starts nothing.
  call = chapter("Vera", { id = 35, nameQuest = "Vera. Order board", questType = "TalkNPC", location = MILLBROOK,
    npc = person "vera", isPhoneTalk = true, reward = need { crystal = 5 },
    sendLetter = true, letterView = { text = "VERA_PARCEL", questName = "Vera. The lost parcel" },
    nextQuestInSubgroup = "quests/chapters/neighbours" }),

  neighbours = chapter("Vera", { id = 36, nameQuest = "Vera. Good neighbours", questType = "RelationNPC",
    location = MILLBROOK, npcRelation = person "vera", needRelation = 15, npc = person "vera",
    reward = need { crystal = 10, gold = 50 }, showCutsceneOnEnd = true, cutsceneKey = "NEIGHBOURS",
    sendLetter = true, letterView = { text = "VERA_WELCOME", questName = "Vera. Order board",
      items = { { resurce = "items/tomato_seeds", minCount = 3, maxCount = 3 }, { resurce = "items/tea" } } } }),

  -- Chapter 5: Ilya calls about the poison in the river. He has gone up to the Works ahead of the
  -- player and opened the barrier on the road (locations/millbrook/_story.lua); his home is the
  -- yard from then on. He asks for the first of the hall's puzzles and a sort at the yard's
  -- station, and the chapter rests once the rest of the hall turns out to be locked.
  works_call = chapter("Ilya", { id = 50, nameQuest = "Ilya. A call from upriver", questType = "TalkNPC", location = YARD,
    npc = person "ilya", isPhoneTalk = true, reward = need { crystal = 5 },
    npcMovement = { { NPC = person "ilya", locationData = YARD,
      position = { ILYAS_SPOT.at[1], 0, ILYAS_SPOT.at[2] }, rotation = { 0, ILYAS_SPOT.turn, 0 } } },
    nextQuestInSubgroup = "quests/chapters/works_yard" }),

  works_yard = chapter("Ilya", { id = 51, nameQuest = "Ilya. Up the road", questType = "TalkNPC", location = YARD,
    npc = person "ilya", reward = need { crystal = 3 }, energy = 10,
    nextQuestInSubgroup = "quests/chapters/works_pipes" }),

  -- The puzzles close by themselves, each as its station is solved (or, for the sort, begun).
  works_pipes = chapter("Ilya", { id = 52, nameQuest = "Ilya. The first pipes", questType = "Puzzle", location = HALL,
    buildsGlobalID = { TUTORIAL_PIPES }, reward = need { crystal = 5 },
    nextQuestInSubgroup = "quests/chapters/works_sort" }),

  works_sort = chapter("Ilya", { id = 53, nameQuest = "Ilya. Sorting the rubbish", questType = "Puzzle", location = YARD,
    buildsGlobalID = { YARD_RECYCLING }, reward = need { crystal = 5 }, energy = 10,
    nextQuestInSubgroup = "quests/chapters/works_virus" }),

  works_virus = chapter("Ilya", { id = 54, nameQuest = "Ilya. The sick terminal", questType = "Puzzle", location = HALL,
    buildsGlobalID = { VIRUS_TERMINAL }, reward = need { crystal = 5 },
    nextQuestInSubgroup = "quests/chapters/works_locked" }),

  -- The scrap is for the fuse box, whose mending takes it with planks, in case the player has none.
  works_locked = chapter("Ilya", { id = 55, nameQuest = "Ilya. Locked doors", questType = "TalkNPC", location = YARD,
    npc = person "ilya", reward = need { crystal = 10, scrap = 3 }, energy = 20 }),

  -- Chapter 5 goes on: hacking the terminal woke the Works' guards (locations/works_yard/_story.lua
  -- switches them on as this begins). Reaching the gate's mouth unseen counts; one who is caught is
  -- put down out of the way and tries again, and Ilya lends his pass card to one who keeps failing.
  -- It pays nothing, so that no pop-up stops the player there, under the guards' eyes.
  works_guards = chapter("Ilya", { id = 56, nameQuest = "Ilya. Past the guards", questType = "Trigger", location = YARD,
    triggersGlobalID = GATE_REACHED, countVisit = 1,
    nextQuestInSubgroup = "quests/chapters/works_fuse" }),

  -- Then room by room: the fuse box opens room 2, whose board opens the control room.
  works_fuse = chapter("Ilya", { id = 57, nameQuest = "Ilya. The fuse box", questType = "Puzzle", location = HALL,
    buildsGlobalID = { FUSE_BOX }, reward = need { crystal = 5 }, energy = 10,
    nextQuestInSubgroup = "quests/chapters/works_room_two" }),

  works_room_two = chapter("Ilya", { id = 58, nameQuest = "Ilya. The second room", questType = "Puzzle", location = HALL,
    buildsGlobalID = { ROOM_TWO_PIPES }, reward = need { crystal = 5 },
    nextQuestInSubgroup = "quests/chapters/works_control" }),

  -- Both stations against the hall's clock; when it runs out they begin again, and so does this.
  works_control = chapter("Ilya", { id = 59, nameQuest = "Ilya. The control room", questType = "Puzzle", location = HALL,
    buildsGlobalID = CONTROL_ROOM, reward = need { crystal = 10 }, energy = 20,
    nextQuestInSubgroup = "quests/chapters/works_computer" }),

  -- Nothing saved tells that the computer is on but what the machine then makes: the first of its
  -- goods in the bag closes this (or a filter that the player made at the workbench).
  works_computer = chapter("Ilya", { id = 60, nameQuest = "Ilya. The main computer", questType = "FindItem", location = HALL,
    items = need { [FACTORY.goods] = 1 }, reward = need { crystal = 5 }, energy = 10,
    showCutsceneOnEnd = true, cutsceneKey = "COMPUTER",
    nextQuestInSubgroup = "quests/chapters/works_goods" }),

  -- More goods, and a storage emptied, shown to Ilya in the yard; he starts what follows.
  works_goods = chapter("Ilya", { id = 61, nameQuest = "Ilya. Goods and waste", questType = "FindItem", location = HALL,
    items = need { [FACTORY.goods] = 2 }, npc = person "ilya",
    reward = need { crystal = 10, gold = 60 }, energy = 20 }),

  -- The piles that the robots tip take new global ids, and leave what the yard's own rubbish does,
  -- so no objective can count them: the player tells Ilya once they are cleared.
  works_overflow = chapter("Ilya", { id = 62, nameQuest = "Ilya. An overflow", questType = "TalkNPC", location = YARD,
    npc = person "ilya", reward = need { crystal = 10 }, energy = 20 }),

  -- The river runs clear once the yard's own rubbish, drums and all, is gone; Ilya sees it, and
  -- lends his pass card for good to one who has none yet.
  works_clear = chapter("Ilya", { id = 63, nameQuest = "Ilya. The river runs clear", questType = "Destruction",
    location = YARD, destructionsGlobalID = YARD_RUBBISH, npc = person "ilya",
    reward = need { crystal = 20, gold = 100 }, energy = 30, showCutsceneOnEnd = true, cutsceneKey = "RIVER" }),

  -- Mila's chapter goes on from the first harvest: she opens the corner of the yard where the player
  -- digs little plots, an errand beside the market that the story leads on to. It closes by itself,
  -- once a plot is dug.
  plots = errand("Mila", { id = 37, nameQuest = "Mila. Little plots", questType = "Build", location = HOLLOW,
    builds = { "objects/garden_plot" }, reward = need { tomato_seeds = 2, crystal = 3 }, energy = 5 }),

  hello_pip = errand("Pip", { id = 40, nameQuest = "Mila. Say hello to Pip", questType = "TalkNPC", location = MILLBROOK,
    npc = person "pip", minRelation = 5, reward = need { crystal = 3 } }),

  -- Vera's letter about a parcel starts this, as a quest of its own; she hands it over at the post
  -- office, and what is in it is the gift that the shop then offers.
  parcel = errand("Vera", { id = 38, nameQuest = "Vera. The lost parcel", questType = "TalkNPC", location = MILLBROOK,
    npc = person "vera", offerKey = "chat_server" }),

  planks = errand("Mill", { id = 41, nameQuest = "Oskar. Planks for the mill", questType = "FindItem", location = HOLLOW,
    items = need { plank = 6 }, npc = person "oskar", minRelation = 20, reward = need { crystal = 4, bread = 1 } }),
}
