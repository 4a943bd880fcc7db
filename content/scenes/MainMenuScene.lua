return node "MainMenuScene" {
  use "templates/menu/backdrop",
}
