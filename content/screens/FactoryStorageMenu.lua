local machine_screen = require "screens/parts/_factory_machine"

-- The bubble fills towards the capacity, and tells how much of it is taken.
return machine_screen("FactoryStorageMenu", FactoryStorageMenu, {
  rows = 12, columns = 4, caption = "FactoryWaste", take = "EmptyStorage", time = false,
  center = ui.heading "Fill" { at = "center", text = "0/0", font_size = 36, wrap = false },
  fields = { fillText = ref "Progress/Fill" },
})
