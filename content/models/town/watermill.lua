-- The mill, 5.4 wide and 6 long. The joint "Wheel" on its left turns about X.

local building, parts = require "models/buildings/_parts", require "_parts"

local RADIUS = 2
local sack = shape.blob { on = { 0, 0, 0 }, size = { 0.6, 0.75, 0.55 }, detail = 1, smooth = 0.6, color = palette.rope }

return shape.model { occlusion = 0.5, floor = false,
  parts.house { width = 5.4, length = 6, rise = 2.6, walls = "#E9DCC6", roof = "#B8894E", shutters = palette.machine },
  parts.entrance({ 1, 0, 3 }, palette.wood),
  building.window { at = { -1.3, 1.5, 3 }, shutters = palette.machine },
  sack { at = { 2.2, 0, 3.45 } }, sack { at = { -0.3, 0, 3.45 }, turn = 50 }, sack { at = { -0.85, 0, 3.5 }, turn = 110, scale = 0.85 },
  parts.chimney { 1.3, 5.7, -1.2 },
  shape.joint "Wheel" { at = { -4.1, 1.1, 1 },
    shape.group { turn = { 0, 0, 90 }, color = palette.wood,
      shape.cylinder { at = { 0, -1.5, 0 }, radius = 0.22, height = 2.2, sides = 6, color = palette.iron },
      shape.row { count = 2, step = { 0, 0.9, 0 },
        shape.ring { radius = RADIUS - 0.2, thickness = 0.28, sides = 12, color = palette.wood_dark },
        shape.radial { count = 3, shape.box { size = { 0.16, 0.1, 2 * RADIUS - 0.4 } } },
      },
      shape.radial { count = 12, shape.box { at = { 0, 0, RADIUS - 0.2 }, size = { 0.08, 1, 0.62 }, color = palette.wood_light } },
    },
  },
}
