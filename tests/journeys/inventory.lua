-- The inventory screen: splitting, dragging, wearing, eating and buying cells.
local bag = require "_bag"
local play = require "_play"
local shell = require "_shell"

play.start {
  items = { wood = 37, soup = 3, overalls = 1, hoverboard = 1, crystal = 5 }, equipment = { "axe" }, energy = 20,
}
bag.open()
local wood, half = bag.find "Wood", bag.first_free()

bag.act(wood, "Split")
expect_equal(bag.count(wood), 19)
expect_equal(bag.count(half), 18)
bag.move(half, "Gear5")
expect_equal(bag.count(half), 18)
bag.move(half, wood)
expect_equal(bag.count(wood), 37)

bag.act(bag.find "Overalls", "Equip")
expect(visible "Gear1/Busy", "the overalls are not worn")
bag.act("Gear2", "TakeOff")
bag.move(bag.find "Axe", "Gear3")
expect(visible "Gear3/Busy" and not visible "Gear2/Busy", "the axe has not changed places")

local soup = bag.find "Pumpkin soup"
bag.act(soup, "Use")
expect_equal(bag.count(soup), 2)
screenshot "inventory-en"
bag.deselect()

tap "InventoryMenu/BuyCells"
expect(visible "Bag/Cell12", "no cells were bought")
expect_equal(text "InventoryMenu/BuyPrice", "10")
tap "InventoryMenu/QuestTab"
expect(not visible "InventoryMenu/BuyCells", "cells are offered for quest items")
screenshot "quest-items"
tap "InventoryMenu/BagTab"

-- A second finger closes the screen in mid-drag.
press("InventoryMenu/" .. soup, 1)
move({ 300, 700 }, 1)
wait(0.1)
bag.close()
release(1)

restart {}
shell.reach_menu()
shell.choose_language "ru"
play.enter()
bag.open()
expect(visible "Bag/Cell12" and visible "Gear1/Busy", "the bag was not kept")
expect_equal(bag.count(bag.find "Древесина"), 37)
bag.select(bag.find "Тыквенный суп")
screenshot "inventory-ru"
