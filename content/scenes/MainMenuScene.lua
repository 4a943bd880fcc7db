return node "MainMenuScene" {
  use "templates/menu/backdrop",
  use "screens/Title",
}
