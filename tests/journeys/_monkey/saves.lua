-- The players whom the monkey takes over, as sketches for `make_save`.
local saves = {}

local FOUNDATION = 1 -- The type of a construction site's record.

local function wealth()
  return { gold = 50000, crystal = 3000, ticket = 4, wood = 60, stone = 40, plank = 30, brick = 20, scrap = 20, ore = 20,
    ingot = 10, filter = 6, charcoal = 8, water = 40, compost = 8, grow_mix = 4, carrot_seeds = 12, wheat_seeds = 8,
    carrot = 10, wheat = 10, soup = 3, overalls = 1, trash_bag = 1 }
end

local GEAR = { "axe", "pickaxe", "hoverboard", "bread", "tea" }

local function buildings()
  local records = {}
  local function add(kind, x, z, record_type)
    table.insert(records, { GlobalID = "BUILD_PLAYER_" .. 100 + #records, ObjectID = kind, Position = { x, 0, z },
      TypeObject = record_type })
  end
  add(11, -3, -8) -- A large bed,
  add(13, -8, -8) -- a kiln,
  add(14, -12, -8) -- a well,
  add(15, 0, -12) -- a chest,
  add(17, -12, -13) -- a water cleaner,
  add(18, -12, -18, FOUNDATION) -- and the sites of an air cleaner
  add(10, -7, -18, FOUNDATION) -- and a bed.
  return records
end

function saves.farmer()
  return { at = { -4, 0, -13 }, pollution = 0, zones = { Pond = 1 }, bag = 32, items = wealth(), equipment = GEAR,
    objects = buildings() }
end

--- The farmer's quests, by which Mila has opened the garden zone.
function saves.farmer_quests() return { ["Mila. Little plots"] = { state = "Success" } } end

function saves.visitor()
  return { location = "millbrook", pollution = 0.1, bag = 32, items = wealth(), equipment = GEAR }
end

--- Letters waiting in the mailbox at home: a gift, one that starts a quest, and the server's.
function saves.letters()
  local function letter(text, type_letter, items, quest_name)
    return { text = text, typeLetter = type_letter, items = items, questName = quest_name or "", isRead = false }
  end
  return { letter("VERA_WELCOME", 0, { { id = 42, count = 3 }, { id = 23, count = 1 } }, "Vera. Order board"),
    letter("VERA_PARCEL", 0, {}, "Vera. The lost parcel"), letter("RESET_SAVE", 1, { { id = 61, count = 2 } }) }
end

--- In Millbrook by the post office, as Ilya's call about the river comes in.
function saves.caller()
  return { location = "millbrook", at = { -7, 0, -2 }, turn = 160, bag = 32, items = wealth(), equipment = GEAR }
end

function saves.caller_quests()
  return { ["Opening. Tools"] = { state = "Success", Track = false },
    ["Vera. Good neighbours"] = { state = "Success", Track = false },
    ["Ilya. A call from upriver"] = { state = "Active", Track = true } }
end

--- In the middle of the Works' hall, among its puzzles and far enough from the gate that a stray step
--- does not take the player out, with rubbish to sort.
function saves.worker()
  return { location = "works_hall", at = { 0, 0, 16 }, bag = 32, items = wealth(), equipment = GEAR }
end

--- Tired, with no money and no room in the bag, so that most things are refused.
function saves.pauper()
  return { at = { -4, 0, -13 }, energy = 3, bag = 4, items = { wood = 50, carrot_seeds = 1, water = 1, trash_bag = 1 },
    equipment = { "axe" }, objects = buildings() }
end

return saves
