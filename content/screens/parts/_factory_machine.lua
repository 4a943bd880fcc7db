--- The screen of a machine of the factory: beside its bubble, a well of `rows` rows for what it holds,
--- captioned `caption`; under them its upgrade button and its take button, which says `take`.
local building_screen = require "screens/parts/_building"
local bubble = require "templates/objects/factory/_bubble"

local CELL = 84

return function(name, Menu, o)
  local rows, refs = {}, {}
  for index = 1, o.rows do
    rows[index] = cells.resource("Row" .. index) { size = CELL }
    refs[index] = ref("Row" .. index)
  end
  local fields = { recourceViews = refs, upgrade = ref "Upgrade", take = ref "Take", timerCraftView = ref "Progress/Bubble" }
  for field, value in pairs(o.fields or {}) do fields[field] = value end

  return building_screen(name, Menu, fields, {
    ui.row "Holding" { gap = 24, align = "top",
      ui.column "Progress" { bubble("Bubble", { size = 168, time = o.time, center = o.center }) },
      ui.column "Contents" { gap = 8,
        ui.label "Caption" { text = ui.key(o.caption), font_size = 26, color = "faint", width = 392 },
        ui.well "Rows" { layout = "grid", cell = CELL, columns = o.columns or 4, gap = 8, padding = 16, width = 392, rows },
      },
    },
    ui.row "Buttons" { gap = 20,
      cells.upgrade_button "Upgrade" {},
      ui.button "Take" { text = ui.key(o.take) },
    },
  })
end
