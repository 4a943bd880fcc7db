local building_screen = require "parts/_building"

local costs, cost_refs = {}, {}
for index = 1, 4 do -- The most that an ObjectData may ask for.
  costs[index], cost_refs[index] = cells.resource("Cost" .. index) { size = 128 }, ref("Cost" .. index)
end

return building_screen("FoundationMenu", FoundationMenu, { recourceViews = cost_refs, build = ref "Build", findRecurces = ref "Find" }, {
  ui.heading "CostTitle" { text = ui.key "SiteNeeds", font_size = 30, color = "faint" },
  ui.row "Costs" { gap = 24, padding = { 0, 8 }, costs },
  ui.button "Build" { text = ui.key "SupplySite", glyph = "tick", min_size = { 320, 0 } },
  cells.find_button "Find" {},
})
