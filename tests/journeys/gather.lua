-- A first visit to Willow Hollow: clearing, gathering and storing, and all of it kept ten minutes later.
local play = require "_play"

local stretches = { require "_gather/land", require "_gather/cells" }

local function run(stage)
  for _, stretch in ipairs(stretches) do
    if stretch[stage] then stretch[stage]() end
  end
end

play.start { equipment = { "axe", "pickaxe" } }
run "in_hollow"
play.resume { after = 600 }
run "after_restart"
