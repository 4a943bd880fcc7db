local dialog = require "parts/_dialog"

return dialog("PrivacyPolicyMenu", PrivacyPolicyMenu { button = ref "Accept" }, {
  title = ui.key "PrivacyTitle", width = 1080, gap = 32,
  ui.row "Policy" { gap = 40,
    ui.icon "Picture" { sprite = "ui/signs/shield", size = 200 },
    ui.label "Text" { text = ui.key "PrivacyText", width = 720, align = "Left" },
  },
  ui.button "Accept" { text = ui.key "PrivacyAccept", glyph = "tick", min_size = { 360, 0 } },
})
