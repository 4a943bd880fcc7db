-- The garden mode of a garden zone. The camera looks down on the zone; the tools lie along the
-- bottom, and the panel of a plot stands at the right, with a line from the drone down to it.

local supplies = require "screens/parts/_garden_supplies"

local TOOL = 116
local STICK_ROOM = 380 -- The stick's corner, which the row keeps clear of.

--- A tool of the row: a round button with its picture, a counter when it has one, and its name.
local function tool(name, key, sprite, component, extra)
  return ui.column(name) { gap = 2,
    ui.icon_button "Button" { size = TOOL, sprite = sprite,
      ui.picture "Selected" { at = "fill", margin = -10, sprite = "ui/hud/ring", color = "gold", active = false },
      extra and extra.count and ui.pill "Count" { at = "bottom_right", margin = { -12, -4 }, height = 44, padding = { 12, 0 }, color = "text",
        ui.label "CountText" { text = "0", font = "Bold", font_size = 28, color = "white", wrap = false },
      },
    },
    ui.label "Caption" { text = ui.key(key), font = "Bold", font_size = 26, outline = true, width = 124, wrap = false },
    extra and extra.strip,
    component,
  }
end

local function fields(more)
  local all = { button = ref "Button", icon = ref "Button/Icon", selectedGo = ref "Button/Selected" }
  for key, value in pairs(more or {}) do all[key] = value end
  return all
end

--- The strip of seeds or fertilizers that slides out above its tool.
local function strip()
  return ui.box "Choose" { at = "top", pivot = { 0.5, 0 }, position = { 0, 6 }, size = { 72, 56 },
    ui.icon_button "Toggle" { at = "fill", size = 56, glyph = "up" },
    ui.card "Strip" { at = "top", pivot = { 0.5, 0 }, position = { 0, 64 }, layout = "column", gap = 8, padding = 12, FadeGroup { alpha = 0 },
      ui.icon_button "Entry" { size = 104, active = false, ui.icon "Icon" { size = 80 } },
    },
    GardenScrollSelectView {
      prefabView = ref "Entry", selectButton = ref "Toggle", selectButtonRect = ref "Toggle", selectCanvasGroup = ref "Strip",
    },
  }
end

local row = ui.row "Tools" { at = { 0, 0, 1, 0 }, pivot = { 0.5, 0 }, margin = { STICK_ROOM, 0, 40, 28 }, gap = 12,
  tool("Shovel", "GardenShovel", "icons/garden/shovel", ShovelGardenButton(fields {
    buttonsView = ref "SetDown", deleteButton = ref "SetDown/Drop", spawnButton = ref "SetDown/Keep",
  })),
  tool("Seed", "GardenSeed", "icons/garden/seeds", SeedGardenButton(fields { count = ref "CountText", view = ref "Choose" }),
    { count = true, strip = strip() }),
  tool("Water", "GardenWater", "icons/garden/watering_can", WaterGardenButton(fields { count = ref "CountText" }), { count = true }),
  tool("Fertilizer", "Fertilizer", "icons/compost", FertilizerGardenButton(fields { count = ref "CountText", view = ref "Choose" }),
    { count = true, strip = strip() }),
  tool("Boost", "Boost", "icons/garden/boost", BoostGardenButton(fields { count = ref "CountText" }), { count = true }),
  tool("Delete", "GardenRemove", "icons/garden/uproot", DeleteGardenButton(fields())),
  tool("Info", "GardenLook", "icons/garden/look", InfoGardenButton(fields())),
}

-- Follows a new plot until it is kept or dropped.
local set_down = ui.row "SetDown" { gap = 20, pivot = { 0.5, 0 }, active = false,
  ui.icon_button "Drop" { size = 104, tone = "refusal", glyph = "close" },
  ui.icon_button "Keep" { size = 104, tone = "main", glyph = "tick" },
}

local counter = ui.pill "Plots" { at = "top_left", margin = { 40, 112 }, height = 80, padding = { 20, 0 }, gap = 12,
  ui.icon "Icon" { sprite = "icons/objects/garden_bed", size = 60 },
  ui.heading "Count" { text = "0/0", font_size = 40, color = "white", wrap = false },
}

local function plant(index)
  return ui.column("Place" .. index) { gap = 6,
    cells.resource("Plant" .. index) { size = 88 },
    ui.button("BoostPlant" .. index) { tone = "gold", height = 56, min_size = { 96, 0 }, sprite = "icons/crystal", text = "0", font_size = 26 },
  }
end

local water = ui.card "PlotWater" { gap = 12, padding = { 16, 8 }, height = 112,
  supplies.water_cell(true),
  supplies.water_controls(true),
  supplies.water_view(),
}

local fertilizer = supplies.fertilizer("PlotFertilizer", true)

local panel = ui.panel "PlotPanel" { title = "", at = "right", pivot = { 1, 0.5 }, position = { -40, 50 }, width = 520, gap = 10, padding = { 32, 32 }, stretch = true,
  ui.box "Clearance" { height = 8 },
  ui.row "Plants" { gap = 12, plant(1), plant(2), plant(3), plant(4) },
  ui.pill "Timer" { height = 52, color = "text",
    ui.icon "Clock" { glyph = "clock", size = 34, color = "white" },
    ui.label "Time" { text = "", font = "Bold", font_size = 28, color = "white", wrap = false },
  },
  water,
  fertilizer,
  ui.row "Actions" { gap = 16,
    ui.button "BoostAll" { tone = "gold", text = ui.key "Boost", font_size = 30,
      ui.heading "Price" { text = "0", font_size = 30, wrap = false },
      ui.icon "Crystal" { sprite = "icons/crystal", size = 40 },
    },
    ui.button "Remove" { tone = "refusal", glyph = "bin", text = ui.key "GardenRemovePlot", font_size = 30 },
  },
  -- On the left, clear of the screen's own close button.
  ui.close_button "ClosePanel" { at = "top_left" },
  GardenView {
    nameText = ref "PlotPanel/Title/Text", lineRenderer = ref "Line",
    recipeViewCells = { ref "Plant1", ref "Plant2", ref "Plant3", ref "Plant4" },
    boostRecipeButtons = { ref "BoostPlant1", ref "BoostPlant2", ref "BoostPlant3", ref "BoostPlant4" },
    boostRecipeTexts = { ref "BoostPlant1/Text", ref "BoostPlant2/Text", ref "BoostPlant3/Text", ref "BoostPlant4/Text" },
    timerGo = ref "Timer", timer = ref "Timer/Time", waterView = ref "PlotWater", fertilizerView = ref "PlotFertilizer",
    boost = ref "BoostAll", boostPriceText = ref "BoostAll/Price", closeButton = ref "ClosePanel", deleteButton = ref "Remove",
  },
}

return ui.screen "GardenMenu" {
  ui.picture "Movepad" { at = "fill", color = "clear", blocks = true, MovepadDoubleClick { scrollScale = -1 } },
  node "Line" { LineRenderer { color = "#FFF6E3", width = 0.06 } },
  ui.box "Safe" { at = "fill", SafeArea {},
    use "screens/hud/Joystick" { name = "GardenStick" },
    counter,
    set_down,
    row,
    panel,
    ui.close_button "Exit" { margin = 24 },
  },
  cells.picker "ItemPicker" {},
  GardenMenu {
    layerMaskTerrain = layers.mask(layers.ground),
    close = ref "Exit", movepadDoubleClick = ref "Movepad", gardenView = ref "PlotPanel",
    buttons = ref "Tools", countGardensText = ref "Plots/Count", infoGardenButton = ref "Info",
    gardenButtons = { ref "Shovel", ref "Seed", ref "Water", ref "Fertilizer", ref "Boost", ref "Delete", ref "Info" },
  },
}
