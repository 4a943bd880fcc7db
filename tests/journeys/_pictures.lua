-- The pictures of the README, for scripts/retake-pictures.
local farm = require "_built_farm"
local garden = require "_garden"
local play = require "_play"
local shell = require "_shell"
local view = require "_view"

start { quality = 2 }
shell.reach_menu()
wait(2)
screenshot "main-menu"

for _, state in ipairs { "polluted", "clean" } do
  local pollution = state == "clean" and 0 or 1
  play.start { at = view.at, turn = view.turn, pollution = pollution, items = { gold = 40, crystal = 5, ticket = 2 } }
  wait(1)
  screenshot("hollow-" .. state)
end

play.start { at = { -4.6, 0, -17 }, turn = 355, pollution = 0, objects = farm,
  items = { gold = 340, crystal = 5, ticket = 2, water = 14, compost = 6, carrot_seeds = 6 } }
wait(3)
screenshot "farm"

garden.open "FirstBed"
garden.pour(14)
garden.fertilize()
garden.choose(1, 4)
garden.plant()
wait(34)
garden.open "FirstBed"
wait(1)
screenshot "farm-menu"
