-- Ilya's fourth errands on the road, in the last chapter once the furnace's steam pipes are laid:
-- goods of the Works' own waste. Slag from the hall's skip and sludge from its tank, with a filter
-- of the machine's, go down to the workbench at home with stone from the grove or the mine and
-- scrap from the hollow's skip; four slag slabs come back up for the road, and a street lamp goes
-- to Vera's square, whose word of it goes up to Ilya; then the skip, upgraded in the hall, and the
-- waste left over sorted at the yard's recycling machine, whose goods are taken once Ilya has heard
-- of the skip; and the sludge tank, with bricks fired at home. Each is followed in the quest box
-- while it is done, and the chapter's own quest is followed again after.
--
-- The player is signed in by now, so the guest's save tells nothing: the quest log and the bag's
-- screen tell how things stand.
local lead = require "_story/_lead"
local machines = require "_factory/machines"
local people = require "_people"
local quest_log = require "_quest_log"
local sort = require "_puzzles/sort"
local town_third = require "_story/errands_town_third"

local fourth = {}

fourth.titles = {
  slabs = "Slabs for the road", lamp = "A lamp for the square", light = "Light on the square",
  skip = "A bigger skip", skip_holds = "The skip holds", station = "The rest to the station",
  tank = "A bigger tank", tank_holds = "The tank holds",
}

local SLABS, LAMP = "Ilya. Slabs for the road", "Ilya. A lamp for the square"
local LIGHT, SKIP = "Ilya. Light on the square", "Ilya. A bigger skip"
local SKIP_HOLDS, STATION = "Ilya. The skip holds", "Ilya. The rest to the station"
local TANK_ERRAND, TANK_HOLDS = "Ilya. A bigger tank", "Ilya. The tank holds"
local FURNACE_PIPES = "Ilya. Steam pipes for the furnace"
local ACTIVE, DONE, WAITING = 2, 4, 64

local TANK, SLAG_SKIP = 1, 2 -- The hall's storages, by their numbers in the kit.
--- Two batches of two slabs, each of a sack of slag and a stone; one lamp, of a drum of sludge, a
--- filter and two scrap; and what the skip's upgrade takes.
local SLAB_BATCHES, SLAB_SACKS, SLAB_STONE = 2, 2, 2
local LAMP_SCRAP = 2
local SKIP_SCRAP, SKIP_STONE = 8, 6
--- The tank's upgrade; a brick is two stones, fired with some wood.
local TANK_SCRAP, TANK_BRICKS, TANK_WOOD = 8, 4, 6
--- Long enough for the machine to roll its waste into the storages once more.
local CYCLE = 60
--- How long the recycling machine takes over a drum or a sack, with a little to spare.
local SORT_SECONDS = 33
--- Cells for the waste, a cell each, and for the goods and bricks that come of it.
local ROOM = 8

local state = quest_log.live_state
local expect_state = quest_log.expect_live_state
local held = lead.held
local talk = people.errand_talk

local talk_until = people.talk_until

--- Into the hall with Ilya's pass card, and out again: the guard at the gate may still have a word.
local function into_hall() lead.take_road("HallGate", "WorksHall") end

local function out_of_hall()
  lead.take_road("GateToYard", "WorksYard")
  wait(1)
  if visible "DialogueMenu" then people.converse() end
end

--- Empties a storage into the bag, with a look at it the first time.
local function empty(storage, picture)
  machines.open(storage, "FactoryStorageMenu")
  if picture then screenshot(picture) end
  if visible "FactoryStorageMenu/Take" then tap "FactoryStorageMenu/Take" end
  wait(1.5)
  -- Pixel speaks up when the bag takes no more.
  lead.settle(0.5)
  machines.close "FactoryStorageMenu"
  lead.settle(0.5)
end

--- What the chain's goods and the steps to them want in the bag, by their English names: the rest
--- may wait at home.
local KEEP = { "Stone", "Scrap metal", "Sack of slag", "Drum of sludge", "Filter", "Brick", "Wood",
  "Slag slab", "Street lamp", "Factory pass", "Axe", "Pickaxe", "Hoverboard", "Overalls" }

--- Slag and sludge enough, from the storages, and a filter from the machine if the bag has none:
--- a storage emptied not long ago gets more at the machine's next cycle, which the player waits
--- for at it.
local function fetch_waste()
  empty(SLAG_SKIP, "storage-slag-skip")
  empty(TANK)
  if held "Filter" < 1 then
    machines.open("line", "FactoryProductionMenu")
    if visible "FactoryProductionMenu/Take" then tap "FactoryProductionMenu/Take" end
    wait(1.5)
    machines.close "FactoryProductionMenu"
  end
  -- The skip gets one sack or two a cycle.
  for _ = 1, 8 do
    if held "Sack of slag" >= SLAB_SACKS and held "Drum of sludge" >= 1 and held "Filter" >= 1 then break end
    wait(CYCLE / 2)
    empty(SLAG_SKIP)
    empty(TANK)
    machines.open("line", "FactoryProductionMenu")
    if visible "FactoryProductionMenu/Take" then tap "FactoryProductionMenu/Take" end
    wait(1.5)
    machines.close "FactoryProductionMenu"
  end
  expect(held "Sack of slag" >= SLAB_SACKS, "the skip gives too little slag")
  expect(held "Drum of sludge" >= 1, "the tank gives no sludge")
  expect(held "Filter" >= 1, "the machine gives no filter")
end

--- A storage's upgrade, from its screen, with a picture of what it takes.
local function upgrade(storage, picture)
  machines.open(storage, "FactoryStorageMenu")
  tap "FactoryStorageMenu/Upgrade"
  wait_until("UpgradeMenu/Confirm", 3)
  screenshot(picture)
  tap "UpgradeMenu/Confirm"
  wait(1.5)
  machines.close "FactoryStorageMenu"
  lead.settle(1)
end

--- Stands at the kiln on its side away from the nearest other thing that takes the button, such
--- as a well built on the plot beside it since, so that the button is the kiln's.
local function by_the_kiln()
  local kiln, other, nearest
  for _, usable in ipairs(usables()) do
    if usable.name == "Kiln" then kiln = usable end
  end
  if not kiln then return end
  for _, usable in ipairs(usables()) do
    local dx, dz = usable.x - kiln.x, usable.z - kiln.z
    local distance = math.sqrt(dx * dx + dz * dz)
    if usable.name ~= "Kiln" and distance > 0.1 and distance < 6 and (not nearest or distance < nearest) then
      other, nearest = { dx = dx / distance, dz = dz / distance }, distance
    end
  end
  if not other then return end
  -- The kiln's bulk may stop the player short of the spot, which is near enough.
  pcall(walk_to, { kiln.x - 1.5 * other.dx, kiln.y, kiln.z - 1.5 * other.dz }, 1)
  wait(0.3)
end

--- Bricks for the tank, fired at home of the grove's stone or the mine's, with wood on the fire.
local function make_bricks(wanted)
  local bricks = math.max(0, wanted - held "Brick")
  if bricks == 0 then return end
  lead.go "WillowHollow"
  lead.stone(2 * bricks, "mine-stone-for-bricks")
  town_third.gather_wood(TANK_WOOD)
  by_the_kiln()
  local before = held "Brick"
  town_third.fire("brick", bricks, function() return held "Brick" >= before + bricks end, 240)
end

--- The device clock, in seconds.
local function seconds()
  local y, m, d, hh, mm, ss = clock():match "(%d+)-(%d+)-(%d+)T(%d+):(%d+):(%d+)"
  return os.time { year = y, month = m, day = d, hour = hh, min = mm, sec = ss, isdst = false }
end

--- Some of the waste left over goes into the yard's recycling machine, and is sorted there. Gives
--- the clock's time as the machine takes the job.
local function sort_the_rest()
  sort.open()
  screenshot "station-menu"
  sort.choose(1)
  screenshot "station-board"
  sort.play_through()
  local sorted_at = seconds()
  sort.wait_closing()
  -- The errand closes as the job begins, and its reward comes as the player comes away.
  wait_until(function() return visible "Joystick" or visible "RewardMenu/Collect" end, 5)
  lead.settle(1)
  return sorted_at
end

--- Takes what the recycling machine has made of the job, once it is done.
local function take_from_station(sorted_at)
  local left = SORT_SECONDS - (seconds() - sorted_at)
  if left > 0 then wait(left) end
  sort.use()
  wait(1.5)
  if visible "GarbageSortMenu/ExitSort" then sort.leave() end
  lead.settle(1)
end

--- The last chapter, in the Works' yard once the furnace's pipes are laid; it ends in the yard.
function fourth.errands(chapter_title)
  lead.go "WorksYard"
  expect_equal(state(FURNACE_PIPES), DONE)

  -- Ilya asks for the slabs and the lamp at once, and lends his pass card.
  talk_until("Ilya", "conversation-ilya-waste", SLABS, ACTIVE)
  expect_state(LAMP, ACTIVE)
  lead.follow_errand(fourth.titles.slabs, "box-slabs")

  -- Down at home first, for stone and scrap, the skip's as well, and room in the bag for the waste.
  lead.go "WillowHollow"
  lead.stone(SLAB_STONE + SKIP_STONE, "mine-stone-for-slabs")
  lead.scrap(LAMP_SCRAP + SKIP_SCRAP)
  lead.put_away(ROOM, KEEP)
  lead.go "WorksYard"
  into_hall()
  fetch_waste()
  out_of_hall()

  lead.go "WillowHollow"
  lead.make("paving_slab", SLAB_BATCHES)
  expect_state(SLABS, WAITING)
  lead.follow_errand(fourth.titles.lamp, "box-lamp")
  lead.make("street_lamp", 1)
  expect_state(LAMP, WAITING)

  -- The lamp for Vera's square, and her word of it.
  lead.go "Millbrook"
  talk("Vera", "conversation-vera-lamp", true)
  expect_state(LAMP, DONE)
  expect_state(LIGHT, WAITING)

  -- Up to Ilya with the slabs and the word; his thanks ask for the bigger skip.
  lead.go "WorksYard"
  lead.follow_errand(fourth.titles.slabs)
  talk("Ilya", "conversation-ilya-slabs", true)
  expect_state(SLABS, DONE)
  lead.follow_errand(fourth.titles.light, "box-light")
  talk("Ilya", "conversation-ilya-light", true)
  expect_state(LIGHT, DONE)
  expect_state(SKIP, ACTIVE)
  expect_state(STATION, ACTIVE)

  -- The skip, upgraded with what the bag holds.
  lead.follow_errand(fourth.titles.skip, "box-skip")
  into_hall()
  -- The sort wants a sack or a drum, which the bag holds still unless it went into the goods.
  if held "Sack of slag" + held "Drum of sludge" == 0 then empty(SLAG_SKIP) end
  upgrade(SLAG_SKIP, "skip-upgrade")
  expect_state(SKIP, DONE)
  out_of_hall()

  -- The waste at the recycling machine; Ilya hears of the skip while it sorts.
  lead.follow_errand(fourth.titles.station, "box-station")
  local sorted_at = sort_the_rest()
  expect_state(STATION, DONE)
  lead.follow_errand(fourth.titles.skip_holds, "box-skip-holds")
  talk("Ilya", "conversation-ilya-skip-holds", true)
  expect_state(SKIP_HOLDS, DONE)
  take_from_station(sorted_at)

  -- His tank: bricks from the kiln at home, and scrap, of which the bag holds plenty by now.
  expect_state(TANK_ERRAND, ACTIVE)
  lead.follow_errand(fourth.titles.tank, "box-tank")
  make_bricks(TANK_BRICKS)
  lead.scrap(TANK_SCRAP)
  lead.go "WorksYard"
  into_hall()
  upgrade(TANK, "tank-upgrade")
  expect_state(TANK_ERRAND, DONE)
  out_of_hall()
  lead.follow_errand(fourth.titles.tank_holds, "box-tank-holds")
  talk("Ilya", "conversation-ilya-tank-holds", true)
  expect_state(TANK_HOLDS, DONE)
  lead.follow(chapter_title)
end

--- What the later errands of the road share with these.
fourth.into_hall, fourth.out_of_hall, fourth.empty = into_hall, out_of_hall, empty
fourth.TANK, fourth.SLAG_SKIP, fourth.CYCLE = TANK, SLAG_SKIP, CYCLE
fourth.make_bricks, fourth.sort_the_rest, fourth.take_from_station = make_bricks, sort_the_rest, take_from_station

return fourth
