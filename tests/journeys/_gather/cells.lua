-- The bag's stretch: with wood and the axe in hand, split a stack, drop half, and change tools.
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
  bag.close()
end

return stretch
