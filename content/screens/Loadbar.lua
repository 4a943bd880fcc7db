return ui.screen "Loadbar" {
  ui.backdrop "Backdrop" { color = "#1E2A2266" },
  ui.panel "Window" { width = 420, gap = 16,
    ui.box "Sign" { size = 128, ui.icon "Wheel" { sprite = "ui/signs/wheel", size = 128 } },
    ui.heading "Text" { size = { 320, 48 }, wrap = false, TextProcessWithDots { localisationKey = "PleaseWait" } },
  },
  FadeGroup {}, WaitSign { wheel = ref "Wheel" }, Loadbar {},
}
