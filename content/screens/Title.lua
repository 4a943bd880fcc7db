-- The game's logo, over the main menu's scenery.
return ui.screen "Title" {
  ui.icon "Logo" { sprite = "ui/logo", at = "top", margin = 20, size = { 793, 320 } },
}
