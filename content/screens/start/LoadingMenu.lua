return ui.screen "LoadingMenu" {
  ui.backdrop "Backdrop" { color = "#8CC663" },
  ui.picture "Map" { sprite = "ui/world_map", size = { 2560, 2000 } },
  ui.icon "Logo" { sprite = "ui/logo", at = "top_left", margin = 24, size = { 347, 140 } },
  ui.panel "Status" { at = "bottom", margin = 40, gap = 12, padding = { 56, 40 },
    ui.heading "Info" { size = { 400, 44 }, font_size = 36, TextProcessWithDots { localisationKey = "LoadingScene" } },
    ui.bar "SceneProgress" { size = { 960, 40 }, amount = 0 },
    ui.bar "Download" { size = { 960, 44 }, amount = 0, text = "", color = "blue" },
    ui.label "Tip" { text = ui.key "LoadingTip", width = 960, font_size = 28 },
  },
  LoadingMenu {
    loadBundleView = ref "Download", progressText = ref "Download/Text", progressFill = ref "Download/Fill",
    progressLoadSceneFill = ref "SceneProgress/Fill", mapRect = ref "Map", infoText = ref "Info", tipsText = ref "Tip",
  },
}
