-- What a finished quest, a character or a call has just given the player.
local dialog = require "parts/_dialog"

return dialog("RewardMenu", RewardMenu {
  recourceViewPrefab = ref "Entry", energySprite = "ui/signs/energy", clamp = ref "Collect",
}, { title = ui.key "RewardTitle", width = 760, gap = 28,
  ui.label "Hint" { text = ui.key "RewardHint", font_size = 30, color = "faint" },
  ui.row "Entries" { gap = 28, padding = { 0, 8 }, cells.resource "Entry" { size = 136, active = false } },
  ui.button "Collect" { text = ui.key "RewardCollect", glyph = "tick", min_size = { 320, 0 } },
})
