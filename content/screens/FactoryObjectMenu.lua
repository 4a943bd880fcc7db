-- The menu of a one-shot object of the factory, such as the fuse box: what mending it takes, on the
-- machine's dark plate, and the button that mends it.
local building_screen = require "parts/_building"

local costs, cost_refs = {}, {}
for index = 1, 4 do -- The most that an ObjectData may ask for.
  -- The counts are white, on a pill as dark as the plate.
  costs[index], cost_refs[index] = cells.resource("Cost" .. index) { size = 128,
    inside "Count" { Picture { color = "#1E3432" } },
  }, ref("Cost" .. index)
end

return building_screen("FactoryObjectMenu", FactoryObjectMenu, { recourceViews = cost_refs, useButton = ref "Use", findRecurces = ref "Find" }, {
  ui.heading "CostTitle" { text = ui.key "FactoryObjectNeeds", font_size = 30, color = "faint" },
  ui.row "Costs" { gap = 24, padding = { 24, 16 }, Picture { sprite = "ui/frames/rounded", color = "#3F8F8B" }, costs },
  ui.button "Use" { text = ui.key "RepairFactoryObject", glyph = "tick", min_size = { 320, 0 } },
  cells.find_button "Find" {},
})
