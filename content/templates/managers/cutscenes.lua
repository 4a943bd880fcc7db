return node "CutsceneManager" {
  CutsceneManager { dontDestroyOnLoad = true, cutsceneMenu = ref "CutsceneMenu" },
  ui.screen "CutsceneMenu" { order = 50,
    ui.backdrop "Touch" { color = "clear" },
    ui.picture "Skip" { size = 180, sprite = "ui/hud/ring", fill = "Clockwise", amount = 0 },
    CutsceneMenu { skipImage = ref "Skip" },
  },
}
