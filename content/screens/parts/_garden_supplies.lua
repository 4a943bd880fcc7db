-- The water and fertilizer cards that a bed's menu and a garden plot's panel share. The plot's panel
-- is narrower, so its cards come `compact`.
local supplies = {}

local FULL = { cell = nil, bar = 24, slider = 272, gap = 20, padding = 20, height = 132, cell_size = 112, invite = 48,
  heading = 32, hint = 26, about_gap = 4 }
local COMPACT = { cell = 96, bar = 22, slider = 120, gap = 16, padding = 16, height = 112, cell_size = 96, invite = 44,
  heading = 30, hint = 24, about_gap = 2 }

local function sizes(compact) return compact and COMPACT or FULL end

--- The cell with the water held and the unit in use, filled as it burns.
function supplies.water_cell(compact)
  local size = sizes(compact)
  return cells.resource "Held" { size = size.cell, ui.bar "Unit" { at = "top_edge", margin = { 10, -8 }, height = size.bar, color = "blue" } }
end

--- A unit less, the slider and a unit more.
function supplies.water_controls(compact)
  return ui.row "Controls" { gap = 4,
    ui.icon_button "Minus" { glyph = "minus", size = 88 },
    ui.slider "Slider" { width = sizes(compact).slider, whole_numbers = true, inside "Fill" { Picture { color = ui.color.blue } } },
    ui.icon_button "Plus" { glyph = "plus", size = 88 },
  }
end

function supplies.water_view()
  return GardenWaterView {
    waterCellView = ref "Held", waterBarFill = ref "Unit/Fill",
    removeWaterButton = ref "Minus", sliderWater = ref "Slider", addWaterButton = ref "Plus",
  }
end

--- The fertilizer's card: its cells, each with a plus while empty, and what it does.
function supplies.fertilizer(name, compact)
  local size = sizes(compact)
  return ui.card(name) { gap = size.gap, padding = { size.padding, 8 }, height = size.height,
    ui.row "Cells" {
      cells.fuel "Cell" { size = size.cell_size, active = false,
        inside "Empty" { ui.icon "Invite" { glyph = "plus", size = size.invite, color = "faint" } } },
    },
    ui.column "About" { grow = { 1, 0 }, gap = size.about_gap, align = "left", stretch = true,
      ui.heading "Heading" { text = ui.key "Fertilizer", font_size = size.heading, align = "Left" },
      ui.label "Hint" { text = ui.key "GardenFertilizerHint", font_size = size.hint, color = "faint", align = "Left" },
    },
    GardenFertilizerView { fertilizerCellViewsPrefab = ref "Cell", selectItemPanel = ref "ItemPicker" },
  }
end

return supplies
