-- The stretch on the land: the yard is cleared, the beacon started, a tree felled and a stone broken.
local play = require "_play"
local work = require "_work"

local stretch = {}

local BEACON, FELLED, BROKEN = "STATIC_SCENE_20", "GROW_1", "STATIC_DESTRUCTION_10"

local function look_at_the_house(picture)
  walk_to { 7, 0, -25 }
  walk_to { 7, 0, -21 }
  local ahead = position "Player".x - position "PlayerCamera".x
  while math.abs(ahead) > 0.3 or position "PlayerCamera".z > position "Player".z do
    drag({ "CameraPad", 0, 0 }, { "CameraPad", ahead > 0 and -30 or 30, 0 }, 0.1)
    wait(0.3)
    ahead = position "Player".x - position "PlayerCamera".x
  end
  screenshot(picture)
end

local function clear_the_yard()
  screenshot "yard-before"
  expect(work.pollution "Yard" > 0.99, "the yard begins polluted")
  work.clear_yard()
  expect(work.pollution "Yard" < 0.15, "clearing the yard has not made it clean")
  expect(visible "Yard/WhileClean" and not play.saved_object "TRASH_0", "the yard is green and the rubbish gone")
  expect(work.pollution "Grove" > 0.99, "the grove is none the better for it")

  work.use "MiniCleaner"
  wait_until "MiniCleaner/Lights"
  wait(0.4)
  screenshot "beacon"
  look_at_the_house "yard-after"
end

function stretch.in_hollow()
  clear_the_yard()

  work.clear("YardTree2", function()
    wait_until "Player/Axe"
    wait(1.65)
    screenshot "felling"
  end)
  wait(0.3)
  screenshot "falling"

  work.clear("YardStone1", function()
    wait_until "Player/Pickaxe"
    wait(1.65)
    screenshot "breaking"
  end)
  screenshot "shattered"
end

function stretch.after_restart()
  expect(not play.saved_object(FELLED) and not play.saved_object(BROKEN), "the tree or the stone is back")
  expect(play.saved_object(BEACON).IsStarted and visible "MiniCleaner/Lights", "the beacon has stopped")
  expect(work.pollution "Yard" < 0.01, "the beacon has not caught up")
end

return stretch
