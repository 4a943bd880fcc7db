local dialog = require "parts/_dialog"

local menu = FastTravelMenu { close = ref "Exit", locationViewPrefab = ref "Location" }

return dialog("FastTravelMenu", menu, { title = ui.key "TravelPoint", width = 760,
  ui.icon "Sign" { size = 160, sprite = "ui/hud/map" },
  cells.location "Location" {},
  ui.close_button "Exit",
})
