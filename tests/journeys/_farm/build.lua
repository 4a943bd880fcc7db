-- A second bed is built and planted, moved, put away and placed again.
local build = require "_build"
local garden = require "_garden"
local play = require "_play"
local site = require "_site"

local stretch = {}

local BED, BED_KIND, PLANT_RECORD = "GardenBed", 10, 6
local FIRST_SPOT, SECOND_SPOT, LAST_SPOT = { -4, -14 }, { 0, -12 }, { -3, -9 }
local CARROT = 1

--- How many saved objects that `fit` lie on the bed at that spot.
local function count_saved(spot, fit)
  wait(2)
  local count = 0
  for _, record in ipairs(play.saved_location().objects) do
    local is_there = math.abs(record.Position.x - spot[1]) < 1 and math.abs(record.Position.z - spot[2]) < 1
    if is_there and fit(record) then count = count + 1 end
  end
  return count
end

local function is_bed(record) return record.ObjectID == BED_KIND end
local function is_plant(record) return record.TypeObject == PLANT_RECORD end

local function build_and_plant()
  build.open { FIRST_SPOT[1], FIRST_SPOT[2] - 3 }
  screenshot "build-plot"
  build.choose "garden_bed"
  screenshot "build-catalogue"
  build.take()
  build.set_down(FIRST_SPOT)
  site.supply(BED)
  site.raise(BED)

  garden.open(BED)
  garden.pour(4)
  garden.choose(CARROT, 2)
  garden.plant()
  expect_equal(count_saved(FIRST_SPOT, is_plant), 2)
end

local function move_it()
  build.pick_up(BED)
  build.steer(SECOND_SPOT)
  screenshot "build-moving"
  build.set_down(SECOND_SPOT, 1)
  expect_equal(count_saved(SECOND_SPOT, is_bed), 1)
  expect_equal(count_saved(SECOND_SPOT, is_plant), 2)
end

local function store_and_place_it()
  build.pick_up(BED)
  build.store()
  expect_equal(count_saved(SECOND_SPOT, function() return true end), 0)

  expect_equal(text(build.choose "garden_bed" .. "/Stored/Text"), "Stored: 1")
  screenshot "build-stored"
  build.take()
  build.set_down(LAST_SPOT)
  expect(visible(BED) and not visible(BED .. "Site"), "a stored building needs no site")
end

function stretch.prepare(sketch) sketch.give { gold = 40, wood = 4, carrot_seeds = 2 } end

function stretch.in_hollow()
  garden.draw_water(1)
  build_and_plant()
  build.open { FIRST_SPOT[1], FIRST_SPOT[2] - 3 }
  move_it()
  store_and_place_it()
end

function stretch.after_restart()
  expect_equal(count_saved(LAST_SPOT, is_bed), 1)
  expect_equal(count_saved(LAST_SPOT, is_plant), 0)
  garden.open(BED)
  expect(garden.water() > 0, "the bed has lost its water in the basket")
  garden.close()
end

return stretch
