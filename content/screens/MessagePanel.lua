local dialog = require "parts/_dialog"

local function answer(name, key, tone)
  return ui.button(name) { text = ui.key(key), tone = tone, min_size = { 240, 0 } }
end

local menu = MessagePanel {
  messageText = ref "Message/Text", messageLayout = ref "Window", exit = ref "Exit",
  okButton = ref "Ok", yesButton = ref "Yes", noButton = ref "No", findRes = ref "Find",
}

return dialog("MessagePanel", menu, { gap = 32, padding = { 44, 56 }, stretch = true,
  LayoutSize { preferredSize = { 600, 0 } },
  ui.column "Message" { stretch = true, min_size = { 0, 120 }, ui.label "Text" { font_size = 36 } },
  ui.row "Buttons" { gap = 32,
    answer("No", "AnswerNo", "refusal"), answer("Yes", "AnswerYes"), answer("Ok", "AnswerOk"),
    answer("Find", "AnswerFind", "gold"),
  },
  ui.close_button "Exit",
})
