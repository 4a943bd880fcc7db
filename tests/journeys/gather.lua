-- A first visit to Willow Hollow: clearing, gathering and storing, and all of it kept ten minutes later.
local bunker = require "_bunker"
local play = require "_play"

local stretches = { require "_gather/land", require "_gather/cells" }

local function run(stage)
  for _, stretch in ipairs(stretches) do
    if stretch[stage] then stretch[stage]() end
  end
end

-- Not built yet: the lockers that hold the tools. With them, this begins with `bunker.wake_up()`.
play.start { location = "bunker", equipment = { "axe", "pickaxe" } }
run "in_bunker"
bunker.leave()
run "in_hollow"
play.resume { after = 600 }
run "after_restart"
