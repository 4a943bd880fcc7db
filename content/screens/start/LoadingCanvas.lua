-- It lies over every other screen, in every scene.
local function small_print(name) return ui.label(name) { font_size = 26, outline = true, wrap = false, markup = false } end

return ui.screen "LoadingCanvas" { order = 100,
  ui.box "Menus" { at = "fill" },
  ui.row "Build" { at = "bottom_left", margin = { 16, 4 }, small_print "Version", small_print "PlayerID", FadeGroup { alpha = 0.75 } },
  ui.box "MiniLoadbar" { at = "bottom", margin = 8, size = 56, active = false,
    ui.icon "Wheel" { sprite = "ui/signs/wheel", size = 56 },
    FadeGroup {}, WaitSign { wheel = ref "Wheel" },
  },
  LoadingCanvas {
    menus = { "screens/start/LoadingMenu", "screens/start/NewVersionMenu" }, menuRoot = ref "Menus",
    miniLoadbar = ref "MiniLoadbar", version = ref "Version", playerID = ref "PlayerID",
  },
}
