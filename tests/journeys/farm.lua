-- Growing, crafting, building and trading, and all of it caught up ten minutes later.
-- Each stretch in _farm/ has any of `prepare(sketch)`, which adds to the save that all start from,
-- `in_hollow()`, `after_restart()` and `in_town()`. It begins and ends with the HUD showing.
local play = require "_play"

local stretches = {
  require "_farm/garden",
  require "_farm/build", -- Before any stretch that burns the wood.
  require "_farm/craft",
  require "_farm/cleaner",
}

local function run(stage, ...)
  for _, stretch in ipairs(stretches) do
    if stretch[stage] then stretch[stage](...) end
  end
end

local sketch = { pollution = 0, zones = { Pond = 1 }, equipment = { "axe", "pickaxe" }, bag = 24, items = {} }

--- Adds items by their names, on top of what the other stretches need.
function sketch.give(items)
  for name, count in pairs(items) do sketch.items[name] = (sketch.items[name] or 0) + count end
end

run("prepare", sketch)
sketch.give = nil

play.start(sketch)
run "in_hollow"
play.resume { after = 600 }
run "after_restart"

walk_to "RoadToMillbrook"
wait_until(function() return scene() == "Millbrook" end)
play.wait_for_level()
run "in_town"
