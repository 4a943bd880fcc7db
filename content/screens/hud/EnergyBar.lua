local WIDTH, HEIGHT = 280, 32

return ui.picture "EnergyBar" { size = { 340, 48 }, sprite = "ui/frames/pill", color = "#2A1A0E80",
  ui.box "Track" { at = "right", margin = 8, size = { WIDTH, HEIGHT },
    ui.picture "Fill" { at = "left", size = { WIDTH, HEIGHT }, sprite = "ui/frames/fill", color = "#F7C04A" },
    ui.picture "Line" { at = "left", pivot = { 1, 0.5 }, size = { 6, 18 }, sprite = "ui/frames/pill", color = "cream", active = false },
    ui.heading "Text" { at = "fill", margin = { 0, -8 }, font_size = 26, outline = true, wrap = false },
  },
  ui.icon "Icon" { at = "left", margin = -6, size = 64, sprite = "ui/signs/energy" },
  TutorialArea { key = "EnergyBar" },
  EnergyBarView {
    fill = ref "Fill", line = ref "Line", text = ref "Text", defultTextColor = "#FFFFFF", additiveTextColor = "#B8F58C",
  },
}
