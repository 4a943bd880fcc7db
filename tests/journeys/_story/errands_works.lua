-- Ilya's and Pixel's fifth errands on the road, in the last chapter once the tank holds and the
-- grove is green: the old trash robot by the charger, mended and put to work for the valley. Ilya
-- asks for its parts, and Pixel for a round to map and carrots to grow for him. A sack of slag for
-- the robot's lesson comes from the hall's skip, if the bag holds no waste to sort; carrot seeds
-- come from the stall on the way down; at home the carrots go into the garden corner's plots, and
-- while they grow the board goes up to the lookout for the round, and scrap and bricks are made.
-- Back in the yard, the sort is the robot's lesson; the three hand-ins go to Ilya while it sorts;
-- and his word for Vera goes down to town, with a street lamp made at home of the hall's sludge.
--
-- The player is signed in by now, so the quest log and the bag's screen tell how things stand,
-- never the guest's save; and another chain of the chapter may have run before, so what the bag
-- holds decides what is made or fetched.
local bag = require "_bag"
local machines = require "_factory/machines"
local fourth = require "_story/errands_factory"
local herbs = require "_story/errands_herbs"
local lead = require "_story/_lead"
local people = require "_people"
local quest_log = require "_quest_log"
local third = require "_story/errands_town_third"

local works = {}

works.titles = {
  parts = "Parts for an old robot", round = "A round for the robot", lesson = "What goes where",
  mapped = "The round is mapped", carrots = "Carrots for Ilya", road = "A robot on the road",
  lamp = "A lamp at the turning",
}

local PARTS, ROUND = "Ilya. Parts for an old robot", "Pixel. A round for the robot"
local LESSON, MAPPED = "Pixel. What goes where", "Pixel. The round is mapped"
local CARROTS, ROAD = "Pixel. Carrots for Ilya", "Ilya. A robot on the road"
local LAMP = "Ilya. A lamp at the turning"
local TANK_HOLDS = "Ilya. The tank holds"
local ACTIVE, DONE, WAITING = 2, 4, 64

--- What the parts take, and the carrots: two seeds give three carrots or more.
local PART_SCRAP, PART_BRICKS, CARROT_SEEDS = 6, 4, 2
--- A street lamp is a drum of sludge, a filter and two scrap.
local LAMP_SCRAP = 2
--- Three stages of twenty seconds for a carrot, with slack.
local CARROT_SECONDS = 90
local LOOKOUT_SPOT = { 28, 0, 8 }

local state = quest_log.live_state
local expect_state = quest_log.expect_live_state
local held = lead.held

--- Under way, or waiting to be handed in already.
local function started(errand) return state(errand) == ACTIVE or state(errand) == WAITING end

--- Ilya takes in first what else he has waiting.
local function talk_until(picture, errand, wanted) people.talk_until("Ilya", picture, errand, wanted, 4) end

--- A sack of slag from the hall's skip, unless the bag holds waste to sort already.
local function waste_to_sort()
  if held "Sack of slag" + held "Drum of sludge" > 0 then return end
  bag.make_room(2)
  fourth.into_hall()
  fourth.empty(fourth.SLAG_SKIP, "storage-slag-for-the-robot")
  fourth.out_of_hall()
  expect(held "Sack of slag" > 0, "the hall's skip gives no slag to sort")
end

--- A drum of sludge from the hall's tank and a filter off its line, unless the bag holds them: what
--- was taken not long ago comes again at the machine's next cycle, which the player waits for.
local function lamp_waste()
  if held "Drum of sludge" >= 1 and held "Filter" >= 1 then return end
  bag.make_room(2)
  fourth.into_hall()
  for turn = 1, 4 do
    if held "Drum of sludge" < 1 then fourth.empty(fourth.TANK, turn == 1 and "storage-sludge-for-the-lamp" or nil) end
    if held "Filter" < 1 then
      machines.open("line", "FactoryProductionMenu")
      if visible "FactoryProductionMenu/Take" then tap "FactoryProductionMenu/Take" end
      wait(1.5)
      machines.close "FactoryProductionMenu"
    end
    if held "Drum of sludge" >= 1 and held "Filter" >= 1 then break end
    wait(fourth.CYCLE / 2)
  end
  fourth.out_of_hall()
  expect(held "Drum of sludge" >= 1, "the tank gives no sludge")
  expect(held "Filter" >= 1, "the line gives no filter")
end

--- Up to the lookout on the hoverboard, as Ilya says, and the last steps on foot; Pixel maps the
--- round there, and the errand closes by itself.
local function ride_to_the_lookout()
  -- The board goes into its slot by itself, unless the slot holds one already.
  bag.open()
  local cell = bag.find(lead.say("Hoverboard", "Items"))
  if cell then bag.act(cell, "Equip") end
  bag.close()
  wait(0.3)
  tap "SprintButton"
  wait(0.3)
  local riding = visible "Player/Hoverboard"
  log("on the board to the lookout: " .. tostring(riding))
  pcall(walk_to, LOOKOUT_SPOT, 3)
  if riding then screenshot "board-to-the-lookout" end
  if visible "SprintButton" and visible "Player/Hoverboard" then tap "SprintButton" end
  wait(0.5)
  if not visible "DialogueMenu/Line" then walk_to(LOOKOUT_SPOT, 1) end
  wait_until("DialogueMenu/Line", 8)
  local lines = people.read "conversation-lookout-round"
  expect(#lines == 2, "Pixel says " .. #lines .. " lines at the lookout")
  lead.settle(1)
  -- The talk may have stopped the board short: the player steps off for the work at home.
  if visible "Player/Hoverboard" and visible "SprintButton" then tap "SprintButton" end
  wait(0.3)
  expect_state(ROUND, DONE)
end

--- The last chapter, once Ilya's tank holds; it ends in Millbrook, at the post office.
function works.errands(chapter_title)
  lead.go "WorksYard"
  expect_equal(state(TANK_HOLDS), DONE)

  -- Ilya asks for the parts, and Pixel chimes in with the round and the carrots. What the bag
  -- holds already may be enough for the parts or the carrots, which then wait for him at once.
  people.hear_quests("Ilya", "conversation-ilya-robot")
  expect_state(ROUND, ACTIVE)
  expect(started(PARTS), "Ilya asks for no parts")
  expect(started(CARROTS), "Pixel asks for no carrots")
  lead.follow_errand(works.titles.parts, "box-robot-parts")
  waste_to_sort()

  -- Seeds on the way down, unless the bag holds them.
  local grow = state(CARROTS) == ACTIVE
  lead.go "Millbrook"
  if grow then
    local seeds = held "Carrot seeds"
    if seeds < CARROT_SEEDS then third.buy("sells_carrot_seeds", CARROT_SEEDS - seeds) end
  end

  lead.go "WillowHollow"
  if grow then
    lead.follow_errand(works.titles.carrots, "box-carrots-for-ilya")
    herbs.sow(herbs.CARROT, CARROT_SEEDS, "plots-carrots-for-ilya")
  end
  -- While they grow: the round, and the parts.
  lead.follow_errand(works.titles.round, "box-robot-round")
  ride_to_the_lookout()
  expect_state(LESSON, ACTIVE)
  if state(PARTS) == ACTIVE then
    lead.follow_errand(works.titles.parts)
    lead.scrap(PART_SCRAP)
    fourth.make_bricks(PART_BRICKS)
  end
  expect_state(PARTS, WAITING)
  if grow then herbs.harvest(herbs.CARROT, CARROTS, CARROT_SECONDS) end
  expect_state(CARROTS, WAITING)

  -- The robot's lesson at the yard's recycling machine; the hand-ins while it sorts.
  lead.go "WorksYard"
  lead.follow_errand(works.titles.lesson, "box-robot-lesson")
  local sorted_at = fourth.sort_the_rest()
  expect_state(LESSON, DONE)
  expect_state(MAPPED, WAITING)
  lead.follow_errand(works.titles.parts)
  talk_until("conversation-ilya-robot-parts", ROAD, WAITING)
  expect_state(PARTS, DONE)
  expect_state(MAPPED, DONE)
  expect_state(CARROTS, DONE)
  fourth.take_from_station(sorted_at)
  people.hear_quests("Ilya", "conversation-ilya-robot-road")
  expect(started(LAMP), "Ilya asks for no lamp")

  -- The lamp for the town end of the road, of the hall's waste, made at home.
  if state(LAMP) == ACTIVE then
    lead.follow_errand(works.titles.lamp, "box-robot-lamp")
    lamp_waste()
    lead.scrap(LAMP_SCRAP)
    lead.make("street_lamp", 1)
  end
  expect_state(LAMP, WAITING)

  -- His word for Vera, and the lamp.
  lead.go "Millbrook"
  lead.follow_errand(works.titles.road, "box-robot-road")
  people.errand_talk("Vera", "conversation-vera-robot", true)
  expect_state(ROAD, DONE)
  lead.follow_errand(works.titles.lamp)
  people.errand_talk("Vera", "conversation-vera-robot-lamp", true)
  expect_state(LAMP, DONE)
  lead.follow(chapter_title)
end

return works
