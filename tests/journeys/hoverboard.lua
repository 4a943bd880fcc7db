-- Riding, eating from the quick slots and buying a ticket; a food's effect outlasts a restart.
local play = require "_play"

local function energy()
  local value, maximum = text "EnergyBar/Text":match "(%d+)%D+(%d+)"
  return tonumber(value), tonumber(maximum)
end

local function count(money) return tonumber(text(money .. "/Count"):match "%d+") end

play.start { pollution = 0, energy = 20, equipment = { "hoverboard", "bread", "tea" }, items = { crystal = 100 } }
screenshot "on-foot"

tap "SprintButton"
expect(visible "Player/Hoverboard" and visible "AutoMoveButton", "sprint puts the player on the board")
local from = position "Player"
press "Joystick"
move { "Joystick", 0, 150 }
wait(0.75)
screenshot "riding"
release()
expect(position "Player".z - from.z > 7, "the board outruns a sprint")
tap "SprintButton"
wait()
expect(not visible "Player/Hoverboard", "the player has stepped off")

local hungry = energy()
tap "Food1"
wait(10)
expect(energy() >= hungry + 40, "the bread has paid out")
tap "Food2"
wait(1)
expect_equal(select(2, energy()), 125)
screenshot "buff"

tap "Tickets"
tap "ShopMenu/Offer1/Buy"
tap "ShopMenu/Exit"
wait(1)
local crystals = count "Crystals"
expect(count "Tickets" == 1 and crystals < 100, "a ticket is bought with crystals")

play.resume { after = 60 }
expect(visible "Buffs/Buff", "the tea still works")
expect_equal(select(2, energy()), 125)
expect(count "Tickets" == 1 and count "Crystals" == crystals, "the purchase is kept")

wait(240)
expect(not visible "Buffs/Buff", "the tea has worn off")
expect_equal(select(2, energy()), 100)

-- A save from below the ground, or from beyond the map, brings the player back to the start.
for _, lost in ipairs { { 7, -4, -15 }, { 900, 0, 900 } } do
  play.start { at = lost }
  local here = position "Player"
  expect(math.abs(here.x - from.x) + math.abs(here.y - from.y) + math.abs(here.z - from.z) < 0.5, "back at the start")
end
