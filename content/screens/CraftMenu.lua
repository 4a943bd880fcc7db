local station = require "parts/_station"

local ACTION = { 240, 0 }

local menu = CraftMenu(station.fields {
  plusButton = { ref "Order/Plus" }, minusButton = { ref "Order/Minus" },
  createButton = ref "Create", takeButton = ref "Take", findResurcesButton = ref "Order/Find",
  boost = ref "Boost", boostText = ref "Boost/Text", upgradeButton = ref "Upgrade",
  fuelView = ref "FuelPanel", fuelCellViewsPrefab = ref "FuelPanel/Fuel", selectItemPanel = ref "FuelPicker",
})

return station.screen("CraftMenu", menu, {
  card = cells.recipe "Card" { active = false, gap = 12, padding = { 16, 20 } },
  below = ui.row "Station" { gap = 16,
    ui.row "FuelPanel" { gap = 10, padding = { 0, 8 },
      cells.fuel "Fuel" { size = 104, active = false,
        inside "Empty" { ui.icon "Hint" { sprite = "ui/burner/out", size = 48, position = { 0, 16 }, FadeGroup { alpha = 0.5 } } },
      },
    },
    ui.spacer "Gap" {},
    cells.upgrade_button "Upgrade" { width = 256 },
  },
  actions = {
    ui.button "Boost" { sprite = "icons/crystal", text = "0", tone = "gold", min_size = ACTION, active = false,
      TutorialArea { key = "CraftMenu.Boost", isButton = true, button = ref "." },
      ui.icon "Faster" { glyph = "clock", size = 44, color = "white" },
    },
    ui.button "Take" { text = ui.key "TakeGoods", min_size = ACTION, active = false, Button { sound = "sounds/pick_up" } },
    ui.button "Create" { text = ui.key "StartCraft", glyph = "tick", min_size = { 320, 0 } },
    cells.find_button "Find" {},
  },
  over = cells.picker "FuelPicker" {},
})
