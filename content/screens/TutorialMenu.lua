-- The lesson overlay: a veil with a hole over what the lesson points at, a soft frame round the hole,
-- the hint beside it and the hand on top. The overlay puts them in place for each step.
local VEIL = "#160E08BD" -- As in ui/tutorial.lua.

local function shade(name) return ui.picture(name) { color = VEIL, blocks = true } end

return ui.screen "TutorialMenu" {
  ui.box "Background" { at = "fill", FadeGroup {}, Button { isFlat = true },
    shade "Below", shade "Above", shade "Left", shade "Right",
    ui.picture "Corners" { sprite = "ui/tutorial/corners" },
  },
  ui.picture "Window" { color = "clear" },
  ui.picture "Outline" { sprite = "ui/tutorial/frame", overhang = 22 },
  ui.card "Hint" { layout = "column", gap = 20, padding = { 36, 26 }, blocks = false,
    ui.label "HintText" { width = 600, font_size = 34, color = "text" },
    ui.button "Ok" { text = ui.key "AnswerOk", min_size = { 240, 0 } },
  },
  ui.box "HandPoint" { size = 0,
    ui.picture "Ripple" { size = 112, sprite = "ui/tutorial/ripple" },
    ui.picture "Hand" { size = 150, pivot = { 0.4, 0.94 }, sprite = "ui/tutorial/hand",
      HandAnimation { ripple = ref "Ripple" },
    },
  },
  TutorialMenu {
    outlineArea = ref "Outline", selectableArea = ref "Window", backgroundArea = ref "Background",
    backgroundCanvasGroup = ref "Background", text = ref "HintText", handView = ref "HandPoint",
    handAnimation = ref "Hand", selectableImage = ref "Window", backgroundButton = ref "Background",
    okButton = ref "Ok", shades = { ref "Below", ref "Above", ref "Left", ref "Right" }, corners = ref "Corners",
  },
}
