local dialog = require "parts/_dialog"

return dialog("InternetError", InternetError {}, { title = ui.key "NoConnection", width = 820,
  ui.icon "Picture" { sprite = "ui/signs/offline", size = 200 },
  ui.label "Text" { text = ui.key "NoConnectionText", width = 700 },
  ui.heading "Status" { size = { 600, 48 }, color = "faint", font_size = 32,
    TextProcessWithDots { localisationKey = "Reconnecting" },
  },
})
