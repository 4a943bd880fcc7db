-- The stretch of looting and storing: the lockers, part of the dropped pile, and the house.
-- In the hollow it needs that pile, and the wood and stone for the stock's first upgrade. It
-- ends in the house, and goes on from there after the restart.
local bag = require "_bag"
local lead = require "_story/_lead"
local play = require "_play"
local store = require "_store"

local stretch = {}

local STOCK = "STATIC_SCENE_82"
local UPGRADE_COST = 6 -- Pieces of wood and stone.

function stretch.in_bunker()
  store.look_into "Locker1"
  screenshot "locker"
  tap "LootPanel/TakeAll"
  expect(not visible "LootPanel/TakeAll", "the panel of an empty locker stays")
  store.loot "Locker2"
  store.loot "Locker3"
  wait(0.4)
  screenshot "flying-icons"
  expect_equal(text "Crystals/Count", "5")
end

--- Drops the stones on the pile, and takes only them back.
local function loot_part_of_the_pile()
  bag.open()
  bag.act(bag.find "Stone", "Delete")
  bag.close()

  store.look_into "DroppedPile"
  screenshot "pile"
  expect(visible "LootPanel/TimeLeft", "the pile does not tell how long it keeps")
  expect_equal(text "LootPanel/Entry2/Name", "Stone")
  tap "LootPanel/Entry2"
  expect(visible "LootPanel/Entry1" and not visible "LootPanel/Entry2", "the wood alone should be left")
end

local function stored_count(global_id)
  wait(2.5)
  local count = 0
  for _, stack in ipairs(play.saved_object(global_id).Inventory) do count = count + stack.count end
  return count
end

local stocked

function stretch.in_hollow()
  loot_part_of_the_pile()
  store.go_in()
  screenshot "room"

  store.open "Dresser"
  drag("StorageMenu/Bag/Cell1", "StorageMenu/Stored/Cell3", 0.2)
  expect(visible "Stored/Cell3/Busy" and not visible "Bag/Cell1/Busy", "the stack has not gone into the dresser")
  store.close()

  store.open "Stock"
  tap "StorageMenu/AddAll"
  local before = stored_count(STOCK)
  tap "StorageMenu/Upgrade"
  screenshot "stock-upgrade"
  tap "UpgradeMenu/Confirm"
  -- A roomier storeroom is an errand of the hollow, and it pays.
  lead.settle()
  stocked = stored_count(STOCK)
  expect_equal(before - stocked, UPGRADE_COST)
  screenshot "stock"
  store.close()
end

function stretch.after_restart()
  expect_equal(stored_count(STOCK), stocked)
  store.open "Stock"
  expect_equal(text "Stored/Cell1/CountText", "0/100")
  store.close()
  store.open "Dresser"
  expect(visible "Stored/Cell1/Busy", "the dresser has lost its stack")
  store.close()
  store.go_out()
end

return stretch
