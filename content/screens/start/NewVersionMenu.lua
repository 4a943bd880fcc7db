local dialog = require "screens/parts/_dialog"

return dialog("NewVersionMenu", NewVersionMenu { button = ref "Update" }, {
  title = ui.key "NewVersionTitle", width = 820,
  ui.icon "Picture" { sprite = "ui/signs/seedling", size = 200 },
  ui.label "Text" { text = ui.key "NewVersionText", width = 700 },
  ui.button "Update" { text = ui.key "NewVersionUpdate", min_size = { 360, 0 } },
})
