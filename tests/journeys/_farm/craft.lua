-- Planks by hand, a kiln that is fuelled, boosted, upgraded and left with a long job, and a sale.
local craft = require "_craft"
local play = require "_play"

local KILN, KILN_KIND = "BUILD_PLAYER_13", 13
local CARROT, PLANK, BRICK, SEEDS, GOLD, CRYSTAL = 30, 80, 81, 40, 1, 2

local stretch = {}

local function held(item)
  wait(2.5)
  local count = 0
  for _, list in pairs(save().inventory) do
    for _, stack in ipairs(type_of(list) == "table" and list.data or {}) do
      if stack.id == item then count = count + stack.count end
    end
  end
  return count
end

function stretch.prepare(sketch)
  sketch.give { wood = 12, stone = 4, brick = 4, scrap = 4, ore = 22, carrot = 4, crystal = 2 }
  sketch.objects = sketch.objects or {}
  table.insert(sketch.objects, { GlobalID = KILN, ObjectID = KILN_KIND, Position = { 16, 0, 3 } })
end

local function make_planks()
  local before = held(PLANK)
  craft.open "Workbench"
  craft.choose("plank", 2)
  screenshot "workbench"
  tap "CraftMenu/Create"
  craft.hammer(function() screenshot "hammering" end)
  expect_equal(held(PLANK), before + 1)
  craft.hammer()
  expect_equal(held(PLANK), before + 2)
end

local function fuel_kiln()
  craft.open "Kiln"
  craft.choose("brick", 2)
  tap "CraftMenu/Create"
  expect(text "MessagePanel/Text":find "no fuel", "a cold kiln has started")
  tap "MessagePanel/Ok"

  tap "CraftMenu/Fuel1"
  tap "FuelPicker/Cell1"
  wait_until "FuelPicker/HowMany/Add"
  screenshot "kiln-fuel"
  tap "FuelPicker/HowMany/Add"
  tap "CraftMenu/Create"
end

local function boost_bricks()
  local bricks, crystals = held(BRICK), held(CRYSTAL)
  craft.open "Kiln"
  screenshot "kiln-firing"
  expect_equal(text "CraftMenu/Boost/Text", "2")
  tap "CraftMenu/Boost"
  expect(not visible "CraftMenu/Create", "a new job could replace the boosted one")
  wait_until("CraftMenu/Take", 2)
  tap "CraftMenu/Take"
  expect_equal(held(BRICK), bricks + 2)
  expect_equal(held(CRYSTAL), crystals - 2)
end

local function upgrade_and_order_ingots()
  craft.open "Kiln"
  expect(not visible "CraftMenu/Card5", "a recipe of the next level is on offer")
  tap "CraftMenu/Upgrade"
  screenshot "kiln-upgrade"
  tap "UpgradeMenu/Confirm"
  wait(0.2)
  craft.choose("ingot", 11)
  tap "CraftMenu/Create"
  expect(text "MessagePanel/Text":find "22m", "the question does not name the job's length")
  screenshot "kiln-long-job"
  tap "MessagePanel/Yes"
  wait(3)
  screenshot "kiln-at-work"
end

function stretch.in_hollow()
  make_planks()
  fuel_kiln()
  boost_bricks()
  upgrade_and_order_ingots()
end

--- The ten logs have lasted for two ingots, and not for the ten minutes.
function stretch.after_restart()
  wait(2.5)
  expect_equal(play.saved_object(KILN).Craft.needCount, 9)
  craft.open "Kiln"
  expect_equal(text "CraftMenu/Card5/Result/CountText", "2/11")
  screenshot "kiln-gone-out"
  tap "CraftMenu/Take"
end

function stretch.in_town()
  local coins, carrots, seeds = held(GOLD), held(CARROT), held(SEEDS)
  craft.open "Trader"
  craft.trade("buys_carrot", 3)
  screenshot "trader"
  craft.trade("sells_carrot_seeds", 2)
  screenshot "trader-wares"
  craft.close()
  expect_equal(held(GOLD), coins + 3 * 12 - 2 * 10)
  expect_equal(held(CARROT), carrots - 3)
  expect_equal(held(SEEDS), seeds + 2)
end

return stretch
