-- The pictures of the README, for scripts/retake-pictures.
local play = require "_play"
local shell = require "_shell"
local view = require "_view"

start {}
shell.reach_menu()
wait(2)
screenshot "main-menu"

for _, state in ipairs { "polluted", "clean" } do
  local pollution = state == "clean" and 0 or 1
  play.start { at = view.at, turn = view.turn, pollution = pollution, items = { gold = 40, crystal = 5, ticket = 2 } }
  wait(1)
  screenshot("hollow-" .. state)
end
