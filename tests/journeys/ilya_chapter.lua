-- Ilya's chapter as it begins: Vera's friendship is handed in, Ilya calls about the river, walks off
-- up the road ahead of the player and opens its barrier, and waits in the Works' yard, where he
-- sends the player into the hall. Then the call and the talks once more, in Russian. Then the rest
-- of the chapter, each step from a prepared save: past the guards, room by room to the main
-- computer, goods and waste, an overflow, and the river running clear.
local lead = require "_story/_lead"
local people = require "_people"
local play = require "_play"
local quest_log = require "_quest_log"

local NEIGHBOURS, CALL, UP_THE_ROAD = "Vera. Good neighbours", "Ilya. A call from upriver", "Ilya. Up the road"
local PIPES = "Ilya. The first pipes"

--- Millbrook by the post office, with Vera's friendship waiting to be handed in.
local function at_veras(language)
  quest_log.start({ location = "millbrook", at = { -7, 0, -2 }, turn = 160 },
    { ["Opening. Tools"] = { state = "Success", Track = false }, [NEIGHBOURS] = { state = "ReturnToNPC", Track = true } },
    { VeraRelation = 20 }, language)
end

--- Takes Ilya's call on the phone, and gives its lines.
local function answer_the_call(picture)
  wait_until("PhoneButton", 5)
  tap "PhoneButton"
  wait_until("DialogueMenu/Line", 5)
  screenshot(picture)
  local lines = people.converse()
  lead.collect()
  return lines
end

--- Up the road, through the open barrier, into the yard, and to Ilya.
local function up_to_the_yard()
  lead.take_road("RoadToTheWorks", "WorksYard")
  expect(visible "Ilya", "Ilya is not in the yard")
  expect_equal(people.use "Ilya", "NPCMenu")
end

at_veras()
expect_equal(people.use "Vera", "NPCMenu")
people.quest_talk()
lead.collect()
people.leave()
lead.expect_quest("A call from upriver", "ilya-call-box")
-- The barrier is gone, and Ilya sets off up the road ahead of the player.
expect(not visible "RoadBlock", "the barrier still stands")
local lines = answer_the_call "ilya-call"
expect(#lines >= 3, "Ilya says " .. #lines .. " lines on the phone")
expect_equal(quest_log.state(CALL), "Success")
lead.expect_quest("Up the road", "ilya-up-the-road")
-- Walking past the barrier's old place, the player no longer wonders why it is shut.
walk_to("RoadUpriver", 1)
wait(1)
expect(not visible "DialogueMenu/Line", "the player still finds the road closed")
screenshot "road-open"

up_to_the_yard()
screenshot "ilya-yard-menu"
lines = people.quest_talk "ilya-yard-talk"
expect(#lines >= 2, "Ilya says " .. #lines .. " lines in the yard")
lead.collect "ilya-yard-reward"
people.leave()
expect_equal(quest_log.state(UP_THE_ROAD), "Success")
expect_equal(quest_log.state(PIPES), "Active")
lead.expect_quest("The first pipes", "ilya-pipes-box")
-- He stays at home in the yard over a restart.
restart {}
require("_play").enter()
expect(visible "Ilya", "Ilya has left the yard after a restart")
expect_equal(people.record("Ilya").LocationID, 3)

-- The same, in Russian.
at_veras "ru"
expect_equal(people.use "Vera", "NPCMenu")
people.quest_talk()
lead.collect()
people.leave()
answer_the_call "ilya-call-ru"
up_to_the_yard()
people.quest_talk "ilya-yard-talk-ru"
lead.collect()
people.leave()
lead.expect_quest("Первые трубы", "ilya-pipes-box-ru")

-- The chapter goes on in the Works. Where a step needs the factory itself (the guards and their pass
-- card, the fuse box, the control room's terminal, the main computer, the machine and its storages,
-- the trash robots), it plays through the helper steps of the factory's journey.
local factory = {
  rooms = require "_factory/rooms", machines = require "_factory/machines", outside = require "_factory/outside",
  guards = require "_factory/guards",
}

local content = require "_content"
local ilyas_spot = content.places("works_yard").ilya

local LOCKED, GUARDS, FUSE = "Ilya. Locked doors", "Ilya. Past the guards", "Ilya. The fuse box"
local ROOM_TWO, CONTROL, COMPUTER = "Ilya. The second room", "Ilya. The control room", "Ilya. The main computer"
local GOODS, OVERFLOW, CLEAR = "Ilya. Goods and waste", "Ilya. An overflow", "Ilya. The river runs clear"
local CYCLE = 60   -- Seconds in which the machine makes a filter.
local SLAG_SKIP = 2 -- The storage whose overflow brings the robots, whose waste is the ground's.

--- How many of an item the player holds, in any of the save's inventories (a quest item keeps to one
--- of its own); the item by its name in content/items.lua.
local function held(name)
  local file = assert(io.open(content.path "items.lua"))
  local id = tonumber(file:read("a"):match('add%("' .. name .. '", %w+ { id = (%d+)'))
  file:close()
  local count = 0
  for _, inventory in pairs(save().inventory) do
    for _, stack in ipairs(type_of(inventory) == "table" and inventory.data or {}) do
      if type_of(stack) == "table" and stack.id == id then count = count + stack.count end
    end
  end
  return count
end

--- Ilya's record once his call has moved him up to the yard, which a prepared save lacks.
local function ilya_at_home()
  return { GlobalID = "NPC_4", Name = "Ilya", TypeObject = 7, LocationID = 3, ObjectID = 0, Level = 0, Inventory = {},
    Position = { x = ilyas_spot.at[1], y = 0, z = ilyas_spot.at[2] }, Rotation = { x = 0, y = ilyas_spot.turn, z = 0 },
    MoveToPlayer = false, SitOnPlayer = false, TimeSpawn = "", TimeLastGiftSpawn = "", TimeLastTalkSpawn = "" }
end

--- Begins anew from a prepared save in the Works with Ilya at home in the yard, this quest of his
--- followed and the rest of the story behind the player.
local function in_the_works(sketch, name, state, language, variables)
  local saved = make_save(sketch)
  saved.nonPlayerCharacters = { data = { ilya_at_home() } }
  saved.quests = { value = quest_log.save_string({ ["Opening. Tools"] = { state = "Success", Track = false },
    [name] = { state = state, Track = true } }, variables) }
  quit()
  start { save = saved, time_of_day = "13:00" }
  if language then
    require("_shell").reach_menu()
    require("_shell").choose_language(language)
  end
  play.enter()
end

local BY_ILYA = { location = "works_yard", at = { ilyas_spot.at[1] + 2, 0, ilyas_spot.at[2] - 2 }, turn = 300 }

--- Ilya's quest talk, read through, and its reward taken if one comes.
local function talk_to_ilya(picture)
  expect_equal(people.use "Ilya", "NPCMenu")
  local lines = people.quest_talk(picture)
  wait(0.5)
  if visible "RewardMenu/Collect" then lead.collect() end
  people.leave()
  return lines
end

-- Ilya hears that the rest of the hall is locked, and warns of the guards that the hack has woken,
-- who come on as he does.
in_the_works(BY_ILYA, LOCKED, "ReturnToNPC", "en")
expect(not visible "Guards", "the guards are about before Ilya's warning")
lines = talk_to_ilya "ilya-guards-warning"
expect(#lines >= 3, "Ilya says " .. #lines .. " lines of the locked hall and the guards")
expect_equal(quest_log.state(LOCKED), "Success")
expect_equal(quest_log.state(GUARDS), "Active")
lead.expect_quest("Past the guards", "box-past-the-guards")
expect(visible "Guards", "the guards have not woken")

-- His tip, and to one who comes back, his pass card, which the guards let by.
lines = talk_to_ilya()
expect_equal(#lines, 1)
talk_to_ilya "ilya-pass-card"
wait_until(function() return held "factory_pass" == 1 end, 5)

-- Caught by the patrol, the player is put down out of the way, which counts for nothing; then in
-- through the guards' blind spots to the gate's mouth, which closes the quest.
in_the_works({ location = "works_yard" }, GUARDS, "Active")
factory.guards.get_caught()
wait(1)
expect_equal(quest_log.state(GUARDS), "Active")
factory.guards.sneak_past()
wait_until(function() return quest_log.state(GUARDS) == "Success" end, 10)
lead.settle(1)
expect_equal(quest_log.state(FUSE), "Active")
-- Over a restart, it stays done, and the next is followed.
play.resume {}
expect_equal(quest_log.state(GUARDS), "Success")
lead.expect_quest("The fuse box", "box-fuse-box")

-- Room by room: the fuse box, room 2's board, and the control room's two stations against its clock.
-- The fuse box takes scrap and planks to mend; the player carries Ilya's pass card from before, so
-- that the guards let them out into the yard again.
in_the_works({ location = "works_hall", items = { scrap = 3, plank = 2, factory_pass = 1 } }, FUSE, "Active")
factory.rooms.repair_fuse_box()
wait_until(function() return quest_log.state(ROOM_TWO) == "Active" end, 10)
lead.settle(1)
lead.expect_quest("The second room")
factory.rooms.open_room_two()
wait_until(function() return quest_log.state(CONTROL) == "Active" end, 10)
lead.settle(1)
lead.expect_quest("The control room", "box-control-room")
factory.rooms.solve_control_room()
wait_until(function() return quest_log.state(COMPUTER) == "Active" end, 10)
lead.settle(1)
lead.expect_quest("The main computer", "box-main-computer")

-- The computer switched on, and the first filter taken from the machine once it is made; then the
-- next one and the sludge tank emptied, shown to Ilya in the yard.
factory.rooms.switch_computer(true)
wait(CYCLE + 2)
expect(factory.machines.collect_goods() >= 1, "the machine has made a filter")
wait_until(function() return quest_log.state(GOODS) == "Active" end, 10)
lead.settle(1)
lead.expect_quest("Goods and waste")
wait(CYCLE + 2)
expect(factory.machines.collect_goods() >= 1, "the machine has made another filter")
factory.machines.empty_storage(1)
lead.take_road("GateToYard", "WorksYard")
wait_until(function() return quest_log.state(GOODS) == "ReturnToNPC" end, 10)
talk_to_ilya "ilya-goods"
expect_equal(quest_log.state(GOODS), "Success")

-- A storage overflows while the player waits in the yard; the robots come, and what they tip is
-- cleared away. Nothing counts the piles, so the player tells Ilya.
wait_until(function() return quest_log.state(OVERFLOW) == "ReturnToNPC" end, 10)
lead.settle(1)
lead.expect_quest("An overflow", "box-overflow")
factory.machines.fill_storage_until_overflow(SLAG_SKIP)
factory.outside.wait_for_robots(3)
factory.outside.clean_piles()
talk_to_ilya()
expect_equal(quest_log.state(CLEAR), "Active")

-- The river runs clear once the yard's own rubbish is gone: until then Ilya waits, and then he ends
-- the chapter, and the pass card is the player's to keep.
lines = talk_to_ilya()
expect_equal(#lines, 1)
expect_equal(quest_log.state(CLEAR), "Active")
in_the_works({ location = "works_yard", at = BY_ILYA.at, pollution = 0 }, CLEAR, "ReturnToNPC")
talk_to_ilya "ilya-river-clear"
expect_equal(quest_log.state(CLEAR), "Success")
wait_until(function() return held "factory_pass" == 1 end, 5)

-- The same talks in Russian.
in_the_works(BY_ILYA, LOCKED, "ReturnToNPC", "ru")
talk_to_ilya "ilya-guards-warning-ru"
lead.expect_quest("Мимо охраны", "box-past-the-guards-ru")
in_the_works({ location = "works_yard", at = BY_ILYA.at, pollution = 0 }, CLEAR, "ReturnToNPC", "ru")
talk_to_ilya "ilya-river-clear-ru"
