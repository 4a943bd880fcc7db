-- The choices are on the right. The scene puts the figure above the name, on the left. The 3D
-- picture keeps its scale about the middle of the screen in every window's shape, so what goes
-- with the figure is placed from the middle.
local FIGURE_X = -380   -- From the middle of the screen.
local CHOICES_WIDTH = 528

--- A caption, and what there is to choose beside it.
local function line(name, caption, choices)
  return ui.row(name) { gap = 8,
    ui.heading "Caption" { text = ui.key(caption), width = 144, font_size = 28, align = "Left", wrap = false },
    choices,
  }
end

local function swatches(name, caption)
  return line(name, caption, ui.tabs "Choices" { gap = 0, width = CHOICES_WIDTH,
    ui.picture "Template" { size = 88, sprite = "ui/creator/swatch", blocks = true,
      Toggle { sound = "sounds/click", onView = ref "Selected" },
      ui.picture "Selected" { at = "fill", sprite = "ui/creator/chosen", active = false },
    },
  })
end

local window = ui.panel "Window" { title = ui.key "CreatorTitle", at = { 0.725, 0.5 }, pivot = { 0.5, 0.5 },
  position = { 0, -24 }, gap = 12, padding = { 36, 40 },
  ui.box "BelowRibbon" { height = 16 },
  ui.tabs "Gender" {
    ui.choice "Male" { text = ui.key "CreatorMale", width = 334, on = true },
    ui.choice "Female" { text = ui.key "CreatorFemale", width = 334 },
  },
  line("Face", "CreatorFace", ui.row "Choices" { width = CHOICES_WIDTH,
    ui.icon_button "Last" { glyph = "left", size = 88 },
    ui.heading "Name" { text = "", grow = true, font_size = 34, wrap = false },
    ui.icon_button "Next" { glyph = "right", size = 88 },
  }),
  ui.grid "HairStyle" { cell = { 220, 88 }, columns = 3, gap = 10, ToggleGroup {}, ui.choice "Template" { text = "", font_size = 28 } },
  swatches("HairColor", "CreatorHair"),
  swatches("SkinColor", "CreatorSkin"),
  swatches("EyesColor", "CreatorEyes"),
  ui.row "Buttons" {
    ui.button "Random" { text = ui.key "CreatorRandom", sprite = "ui/creator/die", tone = "gold", font_size = 30, size = { 344, 96 } },
    ui.button "Select" { text = ui.key "CreatorSelect", size = { 320, 96 } },
  },
}

return ui.screen "CustomizationMenu" {
  ui.picture "Turntable" { at = "fill", color = "clear", blocks = true, RotatePlayerView {} },
  ui.box "Controls" { at = "fill", SafeArea {},
    window,
    ui.icon_button "Outfit" { at = "center", position = { FIGURE_X - 260, 40 }, sprite = "icons/overalls", size = 112,
      ui.picture "Selected" { at = "fill", margin = -8, sprite = "ui/creator/chosen", active = false },
    },
    ui.card "Nickname" { at = "center", position = { FIGURE_X, -448 },
      ui.input "Input" { placeholder = ui.key "CreatorName", width = 400 },
      ui.icon_button "Keep" { glyph = "tick", tone = "main", size = 88 },
    },
    ui.bar "Download" { at = "center", position = { FIGURE_X, 482 }, size = { 560, 52 }, amount = 0, text = "", active = false },
  },
  CustomizationMenu {
    maleToggle = ref "Male", femaleToggle = ref "Female",
    previewSkinButton = ref "Outfit", previreSkinSelected = ref "Outfit/Selected",
    currentFaceText = ref "Face/Name", lastFaceButton = ref "Last", nextFaceButton = ref "Next",
    hairStyleToggleTemplate = ref "HairStyle/Template", skinColorToggleTemplate = ref "SkinColor/Template",
    eyesColorToggleTemplate = ref "EyesColor/Template", hairColorToggleTemplate = ref "HairColor/Template",
    nicknameInput = ref "Input", nicknameButton = ref "Keep", randomButton = ref "Random", selectButton = ref "Select",
    loadBundleView = ref "Download", progressText = ref "Download/Text", progressFill = ref "Download/Fill",
  },
}
