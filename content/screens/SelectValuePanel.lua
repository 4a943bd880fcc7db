local dialog = require "parts/_dialog"

local menu = SelectValuePanel {
  messageText = ref "Question", countText = ref "Count", slider = ref "Slider",
  okButton = ref "Ok", plusButton = ref "Plus", minusButton = ref "Minus",
}

return dialog("SelectValuePanel", menu, { width = 860,
  ui.label "Question" { font_size = 38, width = 720 },
  ui.heading "Count" { text = "0", font_size = 72 },
  ui.row "Picker" {
    ui.icon_button "Minus" { glyph = "minus" },
    ui.slider "Slider" { whole_numbers = true },
    ui.icon_button "Plus" { glyph = "plus" },
  },
  ui.button "Ok" { text = ui.key "AnswerOk", min_size = { 240, 0 } },
})
