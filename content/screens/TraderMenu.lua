local station = require "parts/_station"

local card = ui.row "Card" { active = false, padding = { 20, 16 }, gap = 16,
  ui.card "Plain" { at = "fill", layout = false },
  ui.card "Chosen" { at = "fill", layout = false, selected = true, active = false },
  ui.row "Costs" { gap = 8, cells.resource "Cost" { size = 96, active = false } },
  ui.icon "Arrow" { glyph = "right", size = 40, color = "faint" },
  ui.row "Results" { gap = 8, cells.resource "Result" { size = 96, framed = false, active = false } },
  ui.heading "Name" { grow = { 1, 0 }, font_size = 32, align = "Left" },
  Button { sound = "sounds/click" },
  TraderRecipeView { nameText = { ref "Name" }, selectedRecipe = ref "Chosen", unselectedRecipe = ref "Plain",
    clickButton = ref ".", reciptItemsPrefab = ref "Cost", resultItemsPrefab = ref "Result" },
}

local menu = TraderMenu(station.fields { buyButton = ref "Buy", addButton = ref "Plus", removeButton = ref "Minus" })

return station.screen("TraderMenu", menu, {
  card = card,
  actions = ui.button "Buy" { text = ui.key "Exchange", glyph = "tick", min_size = { 320, 0 }, Button { sound = "sounds/crafting/coins" } },
})
