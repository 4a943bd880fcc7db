-- Between Vera's chapter and the Works: the storeroom's errands. The town's casket and a sale give
-- the coins for a kiln and a chest, and the hollow's last stones and dead trees the rest; the stock
-- goes a level up, the kiln fires the bricks for the next, and a chest is built for what the stock
-- still cannot hold.
local bag = require "_bag"
local build = require "_build"
local craft = require "_craft"
local lead = require "_story/_lead"
local play = require "_play"
local quest_log = require "_quest_log"
local site = require "_site"
local store = require "_store"
local wood = require "_story/wood"
local work = require "_work"

local storeroom = {}

local STOCK = "STATIC_SCENE_82"
local KILN, CHEST = { -5, -10 }, { -11, -16 }
local WOOD, PLANK, BRICK = 60, 80, 81
local BRICKS, PLANKS = 4, 10
-- Pieces of wood that fire the bricks: each burns for 30 s, and a brick takes 20.
local FUEL = 3
-- The fuse box of the Works wants a few pieces of scrap later on.
local SCRAP_SOLD = 12
local CALL = "A call from upriver"

--- The state of a quest in the log, by its name: 2 under way, 4 done.
local state = quest_log.live_state

--- Waits until the save holds the quest as done.
local function expect_done(name)
  lead.settle()
  wait_until(function() return state(name) == 4 end, 10)
  expect_equal(state(name), 4)
end

--- The stock's upgrade, from its menu in the house.
local function upgrade_the_stock(picture)
  store.go_in()
  store.open "Stock"
  tap "StorageMenu/Upgrade"
  wait_until("UpgradeMenu/Confirm", 3)
  if picture then screenshot(picture) end
  tap "UpgradeMenu/Confirm"
  lead.settle()
  if visible "StorageMenu/Exit" then store.close() end
  store.go_out()
end

--- Enough bricks for the stock's next level: the kiln, fuelled with wood, fires them while the
--- player makes the planks at the workbench.
local function fire_bricks()
  -- Bricks are new to the bag, which has no cell free for them: it gets a few more first.
  bag.open()
  tap "InventoryMenu/BuyCells"
  wait(0.5)
  bag.close()
  build.place("kiln", KILN)
  site.supply "Kiln"
  site.raise "Kiln"
  lead.settle(1)
  craft.open "Kiln"
  tap "CraftMenu/Fuel1"
  tap "FuelPicker/Cell1"
  wait_until "FuelPicker/HowMany/Add"
  -- The picker offers all the wood that the cell takes, but the bricks want no more than their
  -- time: the rest makes planks, and goes to the trader later on.
  for _ = 1, 10 do
    if tonumber(text("FuelPicker/HowMany/Amount"):match "%d+") <= FUEL then break end
    tap "FuelPicker/HowMany/Minus"
  end
  tap "FuelPicker/HowMany/Add"
  wait(0.3)
  craft.choose("brick", BRICKS)
  tap "CraftMenu/Create"
  -- The bench's planks, meanwhile: what the stock wants, and two more for the Works' fuse box if
  -- the wood goes that far.
  local wanted = PLANKS - play.held(PLANK)
  -- An order from the board may have taken planks or wood: the hollow gives what is short.
  wood.gather(wanted)
  craft.by_hand("plank", math.max(wanted, math.min(wanted + 2, play.held(WOOD))))
  -- The kiln hands over the bricks if they are done already, and then opens.
  craft.open "Kiln"
  -- The boost button stays while bricks are still firing.
  for _ = 1, 12 do
    if not visible "CraftMenu/Boost" then break end
    wait(10)
  end
  screenshot "kiln-bricks"
  if visible "CraftMenu/Take" then tap "CraftMenu/Take" end
  wait(1)
  if visible "CraftMenu/Exit" then craft.close() end
  lead.settle(1)
  expect(play.held(BRICK) >= BRICKS, "the bricks are not in the bag")
end

--- From Vera's door in Millbrook, with the storeroom's first errand under way since the arrival,
--- to the hollow's building plot, where the chest's site is laid, and back; the quest box then
--- follows Ilya's call again.
function storeroom.a_chest()
  expect_equal(state "Side. Store", 2)
  store.look_into "Treasure"
  tap "LootPanel/TakeAll"
  lead.settle(1)
  craft.open "Trader"
  craft.trade("buys_scrap", SCRAP_SOLD)
  craft.trade("buys_bread", 1)
  craft.close()
  lead.take_road("RoadToWillowHollow", "WillowHollow")
  -- Stone for the stock, the kiln and the bricks, and wood for the kiln, its fire and the planks.
  for _, thing in ipairs { "YardStone2", "YardTree3", "GroveTree5", "GroveTree7" } do work.clear(thing) end
  for number = 2, 5 do work.clear("Stone" .. number) end

  upgrade_the_stock "stock-upgrade"
  expect_done "Side. Store"
  fire_bricks()
  upgrade_the_stock()
  expect_equal(play.saved_object(STOCK).Level, 2)
  build.place("chest", CHEST)
  expect_done "Side. Chest"
  -- Back to town and to the story, which Ilya's call goes on with.
  lead.take_road("RoadToMillbrook", "Millbrook")
  lead.follow(CALL)
end

return storeroom
