-- The chat server's gift: what it is, what it holds, and a button to claim it.
local dialog = require "parts/_dialog"

return dialog("DiscordOfferMenu", DiscordOfferMenu {
  nameText = ref "Title/Text", descriprionText = ref "Description", recourceView = ref "Line",
  close = ref "Close", claim = ref "Claim",
}, { title = "", width = 920, gap = 28,
  ui.row "About" { gap = 32,
    ui.icon "Picture" { size = 168, sprite = "ui/offer/gift" },
    ui.label "Description" { width = 600, font_size = 32, align = "Left" },
  },
  ui.row "Lines" { gap = 28, padding = { 0, 8 }, cells.resource "Line" { size = 136, active = false } },
  ui.button "Claim" { text = ui.key "OfferClaim", glyph = "tick", min_size = { 360, 0 } },
  ui.close_button "Close",
})
