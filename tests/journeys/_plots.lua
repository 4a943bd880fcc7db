-- Small steps in the garden zone's menu, worked from above. Spots are on the screen, about the
-- camera's target.
local lesson = require "_lesson"

local plots = {}

plots.FIRST, plots.SECOND = { "Target", 0, 0 }, { "Target", 150, 0 } -- Two plots apart.

--- Walks into the garden zone, and opens its menu by the HUD's garden button.
function plots.open(at)
  lesson.clear_the_way()
  walk_to(at)
  wait_until("GardenButton", 5)
  tap "GardenButton"
  wait_until "GardenMenu/Tools"
  wait(1.5)
end

--- Leaves the menu for the build menu, and that for the world.
function plots.close()
  tap "GardenMenu/Exit"
  wait_until "BuildMenu/Browse"
  tap "BuildMenu/Exit"
  wait_until "GardenButton"
end

function plots.choose(tool)
  tap("GardenMenu/" .. tool .. "/Button")
  wait(0.1)
end

--- Takes the seed tool with the crop of that place in the strip above it, as the plot's crops are
--- listed: 1 is the carrot, 2 wheat.
function plots.seed(entry)
  plots.choose "Seed"
  tap "GardenMenu/Seed/Choose/Toggle"
  wait_until("GardenMenu/Seed/Choose/Strip/Entry" .. entry, 2)
  wait(0.3)
  tap("GardenMenu/Seed/Choose/Strip/Entry" .. entry)
  wait(0.3)
end

--- What a tool's button counts: seeds, water, fertilizer or crystals held.
function plots.count(tool) return tonumber(text("GardenMenu/" .. tool .. "/CountText")) end

--- The plots in the zone, and the most allowed, as the menu counts them.
function plots.counter() return text "GardenMenu/Plots/Count" end

--- Digs a plot with the shovel, and keeps it.
function plots.dig(spot)
  tap(spot)
  wait_until("GardenMenu/SetDown/Keep", 3)
  wait(0.2)
  tap "GardenMenu/SetDown/Keep"
  wait(0.3)
  expect(not visible "GardenMenu/SetDown", "the plot could not be set down")
end

return plots
