-- Opens the developers' cheat menu. It shows only when the game is started with cheats.
return ui.icon_button "CheatsButton" { size = 88, glyph = "sparkles", tone = "gold", CheatsView { button = ref "." } }
