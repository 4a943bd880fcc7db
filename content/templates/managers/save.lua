return node "SaveManager" {
  SaveManager { dontDestroyOnLoad = true, playerData = "player/profile" },
}
