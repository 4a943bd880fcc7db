local building_screen = require "parts/_building"

local fuel, fuel_refs = {}, {}
for index = 1, 4 do
  fuel[index] = cells.fuel("Fuel" .. index) { size = 128,
    inside "Empty" { ui.icon "Plus" { glyph = "plus", size = 44, color = "#4A372830" } },
  }
  fuel_refs[index] = ref("Fuel" .. index)
end

local fields = {
  fuelViews = fuel_refs, selectItemPanel = ref "FuelPicker", iconActive = ref "State/Sign", activeText = ref "State/Text",
  activeBuildSprite = "ui/burner/lit", disactiveBuildSprite = "ui/burner/out", activeBuildColor = "#3F8A36", disactiveBuildColor = "#D9534F",
}

return building_screen("ClearBuildMenu", ClearBuildMenu, fields, {
  ui.card "State" { width = 584, gap = 16, padding = 16, align = "center",
    ui.icon "Sign" { sprite = "ui/burner/out", size = 64 },
    ui.heading "Text" { font_size = 36, wrap = false },
  },
  ui.heading "FuelTitle" { text = ui.key "Fuel", font_size = 30, color = "faint" },
  ui.row "FuelCells" { gap = 24, padding = { 0, 8 }, fuel },
}, cells.picker "FuelPicker" {})
