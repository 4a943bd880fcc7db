-- The opening of the game by its shortest route, from an empty data folder and by touch alone.
-- It fails when a change of prices, loot or energy leaves a new player short of something.
local build = require "_build"
local bunker = require "_bunker"
local craft = require "_craft"
local garden = require "_garden"
local lead = require "_story/_lead"
local lesson = require "_lesson"
local play = require "_play"
local site = require "_site"
local store = require "_store"
local work = require "_work"

local BED, CARROT = "FirstBed", 1
local RIPENING_SECONDS = 60
local CLEANER_PRICE, CARROT_PRICE = 120, 12

local function take_road(road, to)
  walk_to(road)
  wait_until(function() return scene() == to end)
  play.wait_for_level()
end

local function take_the_tools()
  bunker.wake_up()
  for number = 1, 3 do store.loot("Locker" .. number) end
  bunker.leave()
  -- The first steps up from the time machine, where the player stops to look.
  walk_to "ArrivalWalk"
  lead.settle()
end

local function clear_the_yard()
  work.clear_yard()
  lead.settle()
  lesson.look_in_bag()
  expect(work.pollution "Yard" < 0.2, "the yard has not turned green")
  work.clear "YardTree1"
  work.clear "YardTree2"
  lead.settle()
  work.clear "YardStone1"
end

local function grow_carrots()
  garden.draw_water(3)
  -- Whoever had the yard before left grow mix in the bed, and an errand asks to take it out. All
  -- the water goes in, which leaves room in the bag for it.
  garden.open(BED)
  garden.take_out_fertilizer()
  lead.settle()
  garden.pour(12)
  garden.choose(CARROT, 4)
  garden.plant()

  -- The cleaner's parts, meanwhile.
  craft.by_hand("plank", 4)
  craft.by_hand("filter", 1)

  walk_to(BED)
  wait_until("Carrot/Ripe", RIPENING_SECONDS)
  garden.harvest(4)
  lead.settle()
end

local function sell_them()
  take_road("RoadToMillbrook", "Millbrook")
  craft.open "Trader"
  craft.trade("buys_carrot", CLEANER_PRICE // CARROT_PRICE)
  lead.settle()
  screenshot "first-sale"
  craft.close()
  take_road("RoadToWillowHollow", "WillowHollow")
end

local function clean_the_pond()
  build.place("water_cleaner", { -11, -11 })
  site.supply "WaterCleaner"
  site.raise "WaterCleaner"
  lead.settle()
  site.open("WaterCleaner", "ClearBuildMenu")
  site.load_fuel(1)
  tap "ClearBuildMenu/Exit"
  lead.settle()

  for number = 1, 8 do work.clear("PondRubbish" .. number) end
  wait_until("Pond/WhileClean", 300)
  screenshot "pond"
end

take_the_tools()
clear_the_yard()
grow_carrots()
sell_them()
clean_the_pond()
