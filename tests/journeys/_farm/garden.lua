-- A first crop from dry earth to the harvest, and a second that ripens while the game is closed.
local garden = require "_garden"
local play = require "_play"

local BED, BED_ID = "FirstBed", "STATIC_SCENE_60"
local CARROT, WHEAT = 1, 2
local PLANT_RECORD = 6

local function count_saved_plants()
  wait(2)
  local count = 0
  for _, record in ipairs(play.saved_location().objects) do
    if record.TypeObject == PLANT_RECORD then count = count + 1 end
  end
  return count
end

local function be_refused_a_dry_bed()
  garden.open(BED)
  wait(1)
  screenshot "bed-crops"
  garden.choose(CARROT, 4)
  garden.plant()
  expect_equal(text "MessagePanel/Text", "There is no water to pour.")
  screenshot "bed-dry"
  tap "MessagePanel/Exit"

  -- One drag is refused once, even if its message is closed before it ends.
  press "GardenBedMenu/Slider"
  wait(0.1)
  press("MessagePanel/Exit", 1)
  release(1)
  move { "GardenBedMenu/Slider", 80, 0 }
  wait(0.1)
  expect(not visible "MessagePanel", "the same drag was refused again")
  release()
  garden.close()
  expect_equal(count_saved_plants(), 0)
end

local function plant_carrots()
  garden.draw_water(3)
  screenshot "pump"
  garden.open(BED)
  drag({ "GardenBedMenu/Slider", -104, 0 }, { "GardenBedMenu/Slider", 0, 0 }, 0.3)
  expect_equal(garden.water(), 10)
  tap { "GardenBedMenu/Slider", 104, 0 }
  expect_equal(garden.water(), 12)
  tap "GardenBedMenu/Water/Minus"
  expect_equal(garden.water(), 11)
  garden.fertilize()
  garden.choose(CARROT, 4)
  screenshot "bed-chosen"
  garden.plant()
  expect_equal(count_saved_plants(), 4)
  wait(20)
  expect(visible "Carrot/Young", "the carrots have not grown")
  screenshot "bed-growing"
end

local function boost_and_harvest()
  garden.open(BED)
  wait(1)
  expect(garden.water() < 11, "the carrots have drunk nothing")
  expect(visible "GardenBedMenu/Fertilizer/Cell1/Bar", "the fertilizer shows no bar")
  screenshot "bed-tending"
  tap "GardenBedMenu/Boost"
  wait(0.3)
  expect(not visible "GardenBedMenu/Boost", "there is nothing left to boost")
  garden.close()
  screenshot "bed-ripe"
  garden.harvest(4)
  expect_equal(count_saved_plants(), 0)
end

return {
  prepare = function(sketch) sketch.give { carrot_seeds = 4, wheat_seeds = 3, compost = 3, crystal = 4 } end,

  in_hollow = function()
    be_refused_a_dry_bed()
    plant_carrots()
    boost_and_harvest()
    garden.open(BED)
    garden.choose(WHEAT, 3)
    garden.plant()
  end,

  after_restart = function()
    walk_to(BED)
    wait(1)
    expect(visible "FirstBed/Wheat/Ripe", "the wheat has not caught up")
    expect_equal(play.saved_object(BED_ID).Water[1].count, 0)
    screenshot "bed-caught-up"
    garden.harvest(3)
    expect_equal(count_saved_plants(), 0)
  end,
}
