-- The garden zone at home, worked from above: two plots dug, sown, watered, fed, ripened and
-- harvested, and one of them taken away again.
local play = require "_play"
local plots = require "_plots"
local quest_log = require "_quest_log"

local PLOT_KIND, CARROT = 311, 30
local FIRST, SECOND = plots.FIRST, plots.SECOND
local choose, count, dig = plots.choose, plots.count, plots.dig

local function saved_plots()
  wait(2)
  local plots = {}
  for _, record in ipairs(play.saved_location().objects) do
    if record.ObjectID == PLOT_KIND then table.insert(plots, record) end
  end
  return plots
end


quest_log.start(
  { at = { 23, 0, -7 }, pollution = 0, items = { carrot_seeds = 10, water = 30, compost = 2, crystal = 80 } },
  { ["Mila. Little plots"] = { state = "Success" } })

plots.open { 23, 0, -3 }
expect_equal(text "GardenMenu/Plots/Count", "0/2")
screenshot "garden-zone"

choose "Shovel"
dig(FIRST)
dig(SECOND)
expect_equal(text "GardenMenu/Plots/Count", "2/2")
expect_equal(#saved_plots(), 2)

-- A third would pass the farm's allowance.
tap { "Target", -150, 0 }
wait_until "MessagePanel/Text"
tap "MessagePanel/Exit"
wait(0.3)

choose "Seed"
drag(FIRST, SECOND, 0.6)
wait(0.2)
expect(count "Seed" <= 2, "a stroke over both plots sows on each")
screenshot "sown"

choose "Water"
drag(FIRST, SECOND, 0.6)
wait(0.2)
expect(count "Water" < 30, "the stroke waters the plots")

choose "Fertilizer"
tap(FIRST)
tap(SECOND)
expect_equal(count "Fertilizer", 0)

-- With no tool, a tap shows a growing plot's panel.
choose "Fertilizer"
tap(FIRST)
wait_until "GardenMenu/PlotPanel/Plant1"
wait(0.5)
screenshot "plot-panel"
tap "GardenMenu/ClosePanel"
wait(0.2)

local crystals = count "Boost"
choose "Boost"
tap(FIRST)
tap(SECOND)
expect(count "Boost" < crystals, "boosting costs crystals")

choose "Info"
tap(FIRST)
tap(SECOND)
expect(play.held(CARROT) >= 6, "both plots are harvested")

choose "Delete"
tap(SECOND)
wait(1.5)
expect_equal(text "GardenMenu/Plots/Count", "1/2")
expect_equal(#saved_plots(), 1)
screenshot "one-left"

plots.close()
