-- The stretch of looting and storing: the lockers, part of the dropped pile, and the house.
-- In the hollow it needs that pile, and the wood and stone for the stock's first upgrade.
local play = require "_play"
local store = require "_store"

local stretch = {}

local STOCK, DRESSER = "STATIC_SCENE_82", "STATIC_SCENE_83"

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

function stretch.in_hollow()
end

return stretch
