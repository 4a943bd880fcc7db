-- It stands right of the middle, where the camera leaves room beside the bed.
local supplies = require "screens/parts/_garden_supplies"

local WIDTH, PAGE_HEIGHT = 624, 472

local crops = ui.column "Crops" { at = "fill", gap = 8, align = "top", stretch = true, FadeGroup {},
  TutorialArea { key = "GardenBedMenu.Seeds", isPointerHandler = true },
  cells.recipe "Crop" { inputs = 1, padding = { 20, 0 }, height = 112, active = false },
}

local function captioned(name, key, part)
  return ui.column(name) { gap = 4, ui.heading "Caption" { text = ui.key(key), font_size = 28, color = "faint", wrap = false }, part }
end

local function step_button(name, glyph) return ui.icon_button(name) { glyph = glyph, size = 88, FadeGroup {} } end

local chosen = ui.column "Planting" { at = "fill", gap = 16, stretch = true, FadeGroup {},
  ui.card "Subject" { height = 172, selected = true,
    cells.resource "Portrait" { size = 144, framed = false, inside "Count" { FadeGroup { alpha = 0 } } },
    ui.column "About" { grow = { 1, 0 }, gap = 4, align = "left", stretch = true,
      ui.heading "Name" { font_size = 40, align = "Left" },
      ui.label "Description" { font_size = 28, align = "Left" },
    },
  },
  ui.row "Plan" { gap = 64,
    captioned("Needs", "GardenSeeds", cells.resource "Seeds" {}),
    captioned("Amount", "GardenPlots", ui.row "Stepper" { step_button("Fewer", "minus"), cells.resource "Plants" {}, step_button("More", "plus") }),
  },
  ui.row "Actions" { gap = 12, padding = { 0, 12 },
    ui.icon_button "Back" { glyph = "back", size = 88 },
    ui.button "Grow" { text = ui.key "Plant", font_size = 32, min_size = { 240, 0 },
      TutorialArea { key = "GardenBedMenu.Grow", isButton = true, button = ref "." },
    },
    cells.find_button "Find" {},
    ui.button "Boost" { tone = "gold", text = ui.key "Boost", font_size = 32,
      ui.heading "Price" { text = "0", font_size = 32, wrap = false },
      ui.icon "Crystal" { sprite = "icons/crystal", size = 44 },
    },
  },
  RecipeView {
    nameText = { ref "Name" }, descriptionText = { ref "Description" },
    reciptItems = { ref "Seeds" }, resultItems = { ref "Portrait", ref "Plants" },
  },
}

local water = ui.card "Water" { gap = 12, padding = { 20, 8 }, height = 140,
  TutorialArea { key = "GardenBedMenu.Water" },
  supplies.water_cell(),
  ui.column "Tap" { grow = { 1, 0 }, gap = 0,
    ui.label "Hint" { text = ui.key "GardenWaterHint", font_size = 26, color = "faint", wrap = false },
    supplies.water_controls(),
  },
  supplies.water_view(),
}

local fertilizer = supplies.fertilizer "Fertilizer"

return ui.screen "GardenBedMenu" {
  ui.panel "Window" { title = "", at = { 0.78, 0.5 }, pivot = { 0.5, 0.5 }, position = { -68, -52 }, gap = 12, padding = { 32, 36 }, stretch = true,
    TutorialArea { key = "GardenBedMenu" },
    ui.box "Clearance" { height = 8 },
    ui.box "Pages" { size = { WIDTH, PAGE_HEIGHT }, crops, chosen },
    water,
    fertilizer,
    ui.close_button "Exit",
  },
  cells.picker "ItemPicker" {},
  GardenBedMenu {
    nameText = ref "Window/Title/Text", closeButton = ref "Exit", waterView = ref "Water", fertilizerView = ref "Fertilizer",
    recipesCanvasGroup = ref "Crops", recipeViewPrefab = ref "Crop",
    selectedCanvasGroup = ref "Planting", currentRecipeView = ref "Planting",
    plusButton = { ref "More" }, minusButton = { ref "Fewer" },
    cancelButton = ref "Back", growButton = ref "Grow", findResurcesButton = ref "Find",
    boost = ref "Boost", boostPriceText = ref "Boost/Price",
  },
}
