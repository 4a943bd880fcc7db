-- The opening chapter, from waking in the bunker to a clean pond, as the quest box leads it. Each
-- step checks that the box shows the quest before the player does what it asks.
local build = require "_build"
local bunker = require "_bunker"
local craft = require "_craft"
local garden = require "_garden"
local lead = require "_story/_lead"
local play = require "_play"
local site = require "_site"
local store = require "_store"
local work = require "_work"

local opening = {}

local BED, CARROT = "FirstBed", 1
local RIPENING_SECONDS = 60
local CLEANER_PRICE, CARROT_PRICE = 120, 12

--- The quest box's titles, in the order of the chapter.
opening.titles = {
  tools = "The first tools", past = "Into the past", yard = "A clean yard", tree = "Dead wood",
  harvest = "First harvest", market = "Market day", cleaner = "A water cleaner", pond = "A clear pond",
}

local function take_road(road, to)
  walk_to(road)
  wait_until(function() return scene() == to end)
  play.wait_for_level()
  wait(1.5)
end

function opening.take_the_tools()
  bunker.wake_up()
  lead.expect_quest(opening.titles.tools)
  for number = 1, 3 do store.loot("Locker" .. number) end
  lead.expect_quest(opening.titles.past)
  bunker.leave()
end

--- A few steps up from the time machine, where the player first takes the hollow in.
function opening.walk_into_the_hollow(picture)
  lead.expect_quest(opening.titles.past)
  walk_to "ArrivalWalk"
  wait_until("DialogueMenu/Line", 5)
  if picture then screenshot(picture) end
  lead.listen()
  lead.collect()
  lead.expect_quest(opening.titles.yard)
end

function opening.clear_the_yard(picture)
  work.clear_yard()
  -- The player's own words close the quest, and its reward comes as they begin.
  wait_until("DialogueMenu/Line", 10)
  if picture then screenshot(picture) end
  lead.listen()
  lead.collect "yard-reward"
  expect(work.pollution "Yard" < 0.2, "the yard has not turned green")
  lead.expect_quest(opening.titles.tree)
end

function opening.fell_the_dead_trees()
  work.clear "YardTree1"
  work.clear "YardTree2"
  lead.collect()
  lead.expect_quest(opening.titles.harvest)
  work.clear "YardStone1"
end

function opening.grow_carrots()
  garden.draw_water(3)
  garden.open(BED)
  garden.pour(10)
  garden.choose(CARROT, 4)
  garden.plant()

  -- The cleaner's parts, meanwhile.
  craft.by_hand("plank", 4)
  craft.by_hand("filter", 1)

  walk_to(BED)
  wait_until("Carrot/Ripe", RIPENING_SECONDS)
  garden.harvest(4)
  lead.settle()
  lead.expect_quest(opening.titles.market)
end

function opening.sell_them()
  take_road("RoadToMillbrook", "Millbrook")
  craft.open "Trader"
  craft.trade("buys_carrot", CLEANER_PRICE // CARROT_PRICE)
  lead.collect "market-reward"
  craft.close()
  lead.expect_quest(opening.titles.cleaner)
  take_road("RoadToWillowHollow", "WillowHollow")
end

function opening.clean_the_pond(picture)
  build.place("water_cleaner", { -11, -11 })
  site.supply "WaterCleaner"
  site.raise "WaterCleaner"
  lead.settle()
  lead.expect_quest(opening.titles.pond)
  site.open("WaterCleaner", "ClearBuildMenu")
  site.load_fuel(1)
  tap "ClearBuildMenu/Exit"
  lead.settle()

  for number = 1, 8 do work.clear("PondRubbish" .. number) end
  wait_until("Pond/WhileClean", 300)
  if picture then screenshot(picture) end
end

return opening
