local dialog = require "parts/_dialog"

local menu = UpgradeMenu {
  icon = ref "Subject", nameUpgrade = ref "Name", descriptionUpgrade = ref "Description",
  recourceViewPrefab = ref "Cost", exitButton = ref "Exit", upgradeButton = ref "Confirm", findRecourceButton = ref "Find",
}

return dialog("UpgradeMenu", menu, { title = ui.key "UpgradeTitle", width = 860,
  ui.row "About" { gap = 32,
    ui.card "Portrait" { size = 200, layout = false,
      ui.icon "Subject" { size = 160 },
      ui.picture "Badge" { at = "top_right", margin = -14, size = 60, sprite = "ui/frames/circle", color = "gold",
        ui.icon "Arrow" { glyph = "up", size = 40, color = "white" },
      },
    },
    ui.column "Words" { gap = 8,
      ui.heading "Name" { font_size = 44, width = 500, align = "Left" },
      ui.label "Description" { width = 500, align = "Left" },
    },
  },
  ui.heading "CostTitle" { text = ui.key "UpgradeCost", font_size = 30, color = "faint" },
  ui.row "Costs" { gap = 28, padding = { 0, 8 }, cells.resource "Cost" { size = 128, active = false } },
  ui.button "Confirm" { text = ui.key "Upgrade", glyph = "up", min_size = { 320, 0 } },
  cells.find_button "Find" {},
  ui.close_button "Exit",
})
