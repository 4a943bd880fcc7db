local building_screen = require "parts/_building"

local CELL, INNER = 120, 584

local function gauge(name, color)
  return ui.column(name) { gap = 6,
    ui.row "Reading" { gap = 8,
      ui.icon "Icon" { size = 48, sprite = "ui/hud/" .. name:lower() },
      ui.heading "Percent" { text = "0%", font_size = 32, wrap = false },
      ui.picture "Warning" { size = 32, sprite = "ui/frames/circle", color = "red", Pulse { swell = 0.25 },
        ui.icon "Alert" { size = 20, glyph = "alert", color = "white" },
      },
    },
    ui.bar "Bar" { size = { 180, 32 }, color = color },
  }
end

local add_cell = ui.button "AddCell" { tone = "gold", size = CELL,
  ui.icon "Plus" { at = "top", margin = 14, size = 40, glyph = "plus", color = "text" },
  ui.row "Cost" { at = "bottom", margin = 14, gap = 4,
    ui.heading "Price" { text = "0", font_size = 32, wrap = false },
    ui.icon "Crystal" { size = 44, sprite = "icons/crystal" },
  },
}

return building_screen("MiningMenu", MiningMenu, {
  cellViewPrefab = ref "Cell", addCellView = ref "AddCell", priceAddText = ref "Price",
  takeAll = ref "TakeAll", upgradeButton = ref "Upgrade",
  groundAnimator = ref "Ground/Warning", groundFill = ref "Ground/Fill", groundText = ref "Ground/Percent",
  waterAnimator = ref "Water/Warning", waterFill = ref "Water/Fill", waterText = ref "Water/Percent",
  airAnimator = ref "Air/Warning", airFill = ref "Air/Fill", airText = ref "Air/Percent",
  pollutionTrue = "#3E8637", pollutionFalse = ui.color.red,
}, {
  ui.well "Cells" { layout = "grid", cell = CELL, columns = 4, gap = 16, padding = 20, width = INNER, align = "top",
    cells.fuel "Cell" { size = CELL, active = false },
    add_cell,
  },
  ui.column "Conditions" { gap = 4,
    ui.label "Needs" { text = ui.key "MiningNeeds", width = INNER, font_size = 26, color = "faint" },
    ui.row "Gauges" { gap = 20, gauge("Ground", "green"), gauge("Water", "blue"), gauge("Air", "#DDF1FA") },
  },
  ui.row "Buttons" { gap = 20,
    cells.upgrade_button "Upgrade" {},
    ui.button "TakeAll" { text = ui.key "TakeProduce" },
  },
})
