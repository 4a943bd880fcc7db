-- Whoever leaves the tools in the bunker, or throws them away, can make new ones: the skip never runs
-- out of scrap, and is emptied by hand.
local craft = require "_craft"
local play = require "_play"
local work = require "_work"

play.start {}
work.use "YardTree2"
wait_until "MessageView/Text"
expect_equal(text "MessageView/Text", "Item not in inventory: Axe")

for _ = 1, 8 do
  work.use "Skip1"
  wait(1.5)
end
craft.by_hand("axe", 1)
work.clear "YardTree2"
craft.by_hand("pickaxe", 1)
work.clear "YardStone1"
