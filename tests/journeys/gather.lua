-- A first visit to Willow Hollow: clearing, gathering and storing, and all of it kept ten minutes later.
local bunker = require "_bunker"
local play = require "_play"

local stretches = { require "_gather/land", require "_gather/cells", require "_gather/storage" }

local function run(stage)
  for _, stretch in ipairs(stretches) do
    if stretch[stage] then stretch[stage]() end
  end
end

bunker.wake_up()
run "in_bunker"
bunker.leave()
run "in_hollow"
play.resume { after = 600 }
run "after_restart"
