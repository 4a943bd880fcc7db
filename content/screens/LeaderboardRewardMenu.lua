-- The place that the player reached in a finished competition, and its prizes.
local dialog = require "parts/_dialog"

return dialog("LeaderboardRewardMenu", LeaderboardRewardMenu {
  recourceViewPrefab = ref "Entry", clamp = ref "Collect", positionText = ref "Position",
}, { title = ui.key "LeaderboardRewardTitle", width = 760, gap = 28,
  ui.row "Place" { gap = 16,
    ui.label "PlaceText" { text = ui.key "LeaderboardRewardPlace", font_size = 32 },
    ui.picture "Badge" { size = 96, sprite = "ui/frames/circle", color = "gold",
      ui.heading "Position" { at = "fill", text = "1", font_size = 44, wrap = false },
    },
  },
  ui.row "Entries" { gap = 28, padding = { 0, 8 }, cells.resource "Entry" { size = 136, active = false } },
  ui.button "Collect" { text = ui.key "RewardCollect", glyph = "tick", min_size = { 320, 0 } },
})
