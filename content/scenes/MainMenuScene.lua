return node "MainMenuScene" {
  use "templates/menu/backdrop",
  use "screens/Title",
  node "Music" { SoundSource { sound = "sounds/music/menu", volume = 0.6, isLooping = true, playsOnEnable = true } },
}
