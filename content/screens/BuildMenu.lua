-- The build menu. The world stays in view: the controls, or else the catalogue, lie along the bottom.

local function glow(name)
  return ui.picture(name) { at = "fill", margin = -8, sprite = "ui/frames/selection", active = false, Pulse { swell = 0.05 } }
end

local function action(name, options)
  options.at, options.pivot = "bottom_right", { 0.5, 0.5 }
  return ui.icon_button(name)(options)
end

local function sub_button()
  return { ui.box "Sub" { active = false }, SubButtonView { button = ref ".", sub = ref "Sub" } }
end

local controls = ui.box "Placing" { at = "fill",
  use "screens/hud/Joystick" { name = "BuildStick" },
  ui.button "Browse" { at = "bottom", margin = 48, height = 104, tone = "gold", sprite = "ui/hud/hammer", text = ui.key "BuildCatalogue",
    glow "BrowseGlow",
  },
  action("Accept", { position = { -170, 170 }, size = 176, tone = "main", glyph = "tick" }),
  action("Rotate", { position = { -365, 130 }, size = 120, glyph = "rotate", sub_button() }),
  action("Store", { position = { -130, 365 }, size = 120, glyph = "bin", sub_button() }),
  ui.icon_button "Garden" { at = "right", margin = 32, glyph = "leaf", glow "GardenGlow" },
  ui.label "Hint" { at = "bottom", margin = 176, width = 620, text = ui.key "BuildHint", font = "Bold", font_size = 28, outline = true },
}

-- The icon is white, or black on the selected tab.
local tab = ui.picture "Tab" { size = { 144, 88 }, sprite = "ui/frames/rounded", color = "wood", blocks = true, active = false,
  ui.picture "Selected" { at = "fill", sprite = "ui/frames/rounded", color = "gold" },
  ui.icon "Icon" { at = "center", size = 56, FadeGroup { alpha = 0.85 } },
  Button { sound = "sounds/click" }, BuildTypeView { image = ref "Icon", selected = ref "Selected" },
}

local function badge(name, color, glyph)
  return ui.pill(name) { at = "top", margin = -12, height = 44, color = color,
    ui.icon "Sign" { size = 28, glyph = glyph, color = "white" },
    ui.label "Text" { font = "Bold", font_size = 26, color = "white", wrap = false },
  }
end

local card = ui.card "Card" { size = { 400, 340 }, layout = false, active = false,
  ui.card "Selected" { at = "fill", selected = true, layout = false, blocks = false },
  glow "Wanted",
  ui.icon "Icon" { at = "top", margin = 24, size = 144 },
  ui.heading "Name" { at = "top", margin = 168, size = { 368, 44 }, font_size = 32, wrap = false },
  ui.label "Description" { at = "bottom", margin = 16, size = { 368, 112 }, font_size = 26, vertical_align = "Top" },
  badge("Lock", "red", "lock"), badge("Stored", "green", "tick"),
  Button { sound = "sounds/click" },
  BuildView {
    title = ref "Name", description = ref "Description", image = ref "Icon", selected = ref "Selected", animationGO = ref "Wanted",
    lockGo = ref "Lock", lockText = ref "Lock/Text", backetGo = ref "Stored", backetText = ref "Stored/Text",
  },
}

local function coins(name)
  return ui.row(name) { gap = 4, ui.icon "Icon" { size = 52, sprite = "icons/" .. name:lower() }, ui.heading "Count" { font_size = 36 } }
end

local catalogue = ui.box "Catalogue" { at = "fill",
  ui.backdrop "Backdrop" { color = "clear" },
  ui.panel "Window" { at = "bottom", margin = 32, gap = 16, padding = { 36, 36 },
    ui.row "Top" { width = 1280, height = 88, gap = 16,
      ui.row "Tabs" { gap = 12, tab },
      ui.spacer "Gap" {},
      ui.row "Price" { gap = 12, coins "Gold", coins "Silver", coins "Bronze" },
      ui.button "Help" { tone = "plain", glyph = "question", text = ui.key "RaiseFarmLevel", font_size = 28 },
      ui.button "BuyPlace" { tone = "gold", sprite = "icons/crystal", text = "" },
      ui.button "Place" { text = ui.key "PlaceBuild", min_size = { 240, 0 } },
      ui.box "UnderClose" { width = 16 },
    },
    ui.list "Cards" { layout = "row", size = { 1280, 392 }, padding = { 24, 26 }, card },
    ui.close_button "Back" { glyph = "down", tone = "plain", margin = -36 },
  },
}

return ui.screen "BuildMenu" {
  ui.box "Safe" { at = "fill", SafeArea {},
    controls, catalogue,
    ui.close_button "Exit" { margin = 24 },
  },
  BuildMenu {
    layerMaskTerrain = layers.mask(layers.ground),
    fxRootBuild = "templates/building/marker", fxBuild = "templates/building/set_down",
    close = ref "Exit", buildMenu = ref "Catalogue", buildControls = ref "Placing",
    selectBuildMenu = ref "Browse", animationSelectBuildButton = ref "BrowseGlow", closeBuildMenu = ref "Back",
    gardenButton = ref "Garden", gardenButtonAnimation = ref "GardenGlow",
    accept = ref "Accept", rotate = ref "Rotate", delete = ref "Store",
    buildTypeViewPrefab = ref "Tab", buildViewPrefab = ref "Card",
    buildButton = ref "Place", helpButton = ref "Help", buildCrystalButton = ref "BuyPlace", crystalCount = ref "BuyPlace/Text",
    iconGold = ref "Gold", goldCount = ref "Gold/Count", iconSilver = ref "Silver", silverCount = ref "Silver/Count",
    iconBronse = ref "Bronze", bronseCount = ref "Bronze/Count",
  },
}
