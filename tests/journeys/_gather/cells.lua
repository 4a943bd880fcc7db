-- The bag's stretch: take a tool off and on, split the wood and drop half of it.
-- It needs a tool in the first tool cell, at least two wood, and a free cell.
local bag = require "_bag"

local stretch = {}

function stretch.in_hollow()
  bag.open()
  bag.act("Gear2", "TakeOff")
  bag.act(bag.find "Axe" or bag.find "Pickaxe", "Equip")
  expect(visible "Gear2/Busy", "the tool is not back in its place")

  local wood, half = bag.find "Wood", bag.first_free()
  local count = bag.count(wood)
  bag.act(wood, "Split")
  expect_equal(bag.count(wood) + bag.count(half), count)
  bag.act(half, "Delete")
  expect_equal(bag.first_free(), half)
  expect(not visible "ItemPopup/ItemName", "the popup of a dropped stack stays")
  bag.close()
end

return stretch
