-- The stretch on the land: the yard is cleared, the beacon started, a tree felled and a stone broken.
local bag = require "_bag"
local lead = require "_story/_lead"
local lesson = require "_lesson"
local play = require "_play"
local work = require "_work"

local stretch = {}

local BEACON, FELLED, BROKEN = "STATIC_SCENE_20", "GROW_1", "STATIC_DESTRUCTION_10"

local function clear_the_yard()
  screenshot "yard-before"
  expect(work.pollution "Yard" > 0.99, "the yard begins polluted")
  work.clear_yard()
  -- The player remarks on the green, and the quest that asked for it pays.
  lead.settle()
  lesson.look_in_bag()
  expect(work.pollution "Yard" < 0.15, "clearing the yard has not made it clean")
  expect(visible "Yard/WhileClean" and not play.saved_object "TRASH_0", "the yard is green and the rubbish gone")
  expect(work.pollution "Grove" > 0.99, "the grove is none the better for it")

  work.use "MiniCleaner"
  wait_until "MiniCleaner/Lights"
  wait(0.4)
  screenshot "beacon"
  walk_to { 7, 0, -21 }
  work.look_north()
  screenshot "yard-after"
end

--- Splits stacks until the bag has no room for a stone, and then joins them again.
local function be_refused_by_a_full_bag()
  bag.open()
  local split, halves = bag.find "Plastic", {}
  while bag.first_free() do
    table.insert(halves, bag.first_free())
    bag.act(split, "Split")
  end
  bag.close()

  work.use "YardStone1"
  wait_until "MessageView/Text"
  expect_equal(text "MessageView/Text", "There is no room in your bag.")
  screenshot "full-bag"

  bag.open()
  for _, half in ipairs(halves) do bag.move(half, split) end
  bag.close()
end

function stretch.in_hollow()
  clear_the_yard()

  work.clear("YardTree2", function()
    wait_until "Player/Axe"
    wait(1.72)
    screenshot "felling"
  end)
  wait(0.3)
  screenshot "falling"

  be_refused_by_a_full_bag()
  work.clear("YardStone1", function()
    wait_until "Player/Pickaxe"
    wait(1.72)
    screenshot "breaking"
  end)
  screenshot "shattered"
end

function stretch.after_restart()
  expect(not play.saved_object(FELLED) and not play.saved_object(BROKEN), "the tree or the stone is back")
  expect(play.saved_object(BEACON).IsStarted and visible "MiniCleaner/Lights", "the beacon has stopped")
  expect(work.pollution "Yard" < 0.01, "the beacon has not caught up")

  expect(visible "DroppedPile/Spoilt", "what was dropped has not turned to trash")
  walk_to "DroppedPile"
  screenshot "trash"
  work.use "DroppedPile"
  wait_until(function() return not visible "DroppedPile" end)
  bag.open()
  expect(bag.find "Rubbish bag", "the trash has not come into the bag")
  bag.close()
end

return stretch
