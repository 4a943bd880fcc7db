-- The friendships: the places where people live down the left, with how friendly the place is on
-- average, and the cards of the chosen place's people beside them.
local npc_card = require "screens/parts/_npc_card"

local HEIGHT, PLACES_WIDTH, CARD_WIDTH = 500, 320, 452

local place = ui.card "Place" { layout = "column", gap = 10, padding = { 24, 18 }, active = false, stretch = true,
  ui.picture "Chosen" { at = "fill", margin = -6, sprite = "ui/frames/selection", active = false },
  ui.heading "PlaceName" { text = "", font_size = 34, align = "Left", wrap = false },
  ui.row "Friendship" { gap = 12,
    ui.icon "Sign" { size = 40, sprite = "ui/social/heart" },
    ui.bar "Bar" { size = { 124, 32 }, color = "#F0788A", amount = 0 },
    ui.heading "Score" { text = "0/8", font_size = 30, wrap = false },
  },
  Button { sound = "sounds/click" },
  SocialLocationView {
    nameText = ref "PlaceName", relationProgress = ref "Bar/Fill", relationProgressText = ref "Score",
    selected = ref "Chosen", selectedColor = "#2F682D", deselectedColor = "#4A3728",
  },
}

return ui.screen "SocialMenu" {
  ui.backdrop "Backdrop" {},
  ui.panel "Window" { title = ui.key "SocialTitle", layout = "row", gap = 24, padding = { 40, 48 }, align = "top",
    ui.list "Places" { size = { PLACES_WIDTH, HEIGHT }, gap = 16, padding = 16, place },
    ui.list "People" { size = { 2 * CARD_WIDTH + 16 + 2 * 20, HEIGHT }, layout = "row", gap = 16, padding = 20, align = "top_left", stretch = false,
      npc_card("Card", { width = CARD_WIDTH, clickable = true, active = false }),
    },
    ui.close_button "Exit",
  },
  SocialMenu { exit = ref "Exit", npcPrefab = ref "Card", locationViewPrefab = ref "Place" },
}
