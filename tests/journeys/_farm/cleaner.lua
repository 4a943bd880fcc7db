-- A water cleaner for the pond: placed, turned, supplied, built and fuelled. It cleans on while the game is off.
local build = require "_build"
local play = require "_play"
local site = require "_site"

local stretch = {}

local CLEANING = 11 -- The type of its record.

local function saved_cleaner()
  wait(1.5)
  for _, record in ipairs(play.saved_location().objects) do
    if record.TypeObject == CLEANING then return record end
  end
end

local function foul_water() return play.saved_zone "Pond".WaterPollution end

function stretch.prepare(sketch) sketch.give { gold = 120, plank = 4, stone = 4, filter = 1, wood = 12 } end

function stretch.in_hollow()
  build.place("water_cleaner", { -11, -11 }, 1)
  site.open("WaterCleanerSite", "FoundationMenu")
  screenshot "site-menu"
  tap "FoundationMenu/Exit"

  site.supply "WaterCleaner"
  screenshot "site-supplied"
  site.raise("WaterCleaner", function()
    wait(3)
    screenshot "site-rising"
  end)
  screenshot "cleaner-built"
  expect_equal(math.floor(saved_cleaner().Rotation.y + 0.5) % 180, 90)

  site.open("WaterCleaner", "ClearBuildMenu")
  expect_equal(text "ClearBuildMenu/State/Text", "Needs fuel")
  site.load_fuel(1)
  expect_equal(text "ClearBuildMenu/State/Text", "Cleaning")

  -- A tap gives the stack back, so that it can go into another cell.
  tap "ClearBuildMenu/Fuel1"
  tap "FuelPicker/ClosePicker"
  site.load_fuel(2)
  wait(3)
  expect(text "Fuel1/CountText" == "0/25" and visible "Fuel2/Bar", "the fuel has not moved")
  screenshot "cleaner-menu"
  tap "ClearBuildMenu/Exit"
  expect(foul_water() < 1, "the cleaner does not clean")
  expect(foul_water() > 0.9, "the cleaner is too fast")
end

function stretch.after_restart()
  wait(2.5)
  expect_equal(foul_water(), 0)
  walk_to "WaterCleaner"
  screenshot "pond-cleaned"
end

return stretch
