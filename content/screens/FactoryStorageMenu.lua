local machine_screen = require "screens/parts/_factory_machine"

-- The bubble fills towards the capacity, which the line under it tells in items.
return machine_screen("FactoryStorageMenu", FactoryStorageMenu, {
  rows = 12, columns = 4, caption = "FactoryWaste", take = "EmptyStorage", time = false,
  beside = ui.heading "Fill" { text = "0/0", font_size = 34, wrap = false },
  fields = { fillText = ref "Progress/Fill" },
})
