-- An old lathe along X, long out of use: a bed on two cabinets, the headstock at the left with its
-- chuck, and the tailstock at the right.

local parts = require "models/bunker/_parts"
local TEAL, DARK = "#3F7F7B", parts.dark

return shape.model { occlusion = 0.6,
  shape.mirror {
    shape.box { on = { 1, 0, 0 }, size = { 0.6, 0.8, 0.6 }, bevel = 0.04, color = TEAL, taper = 0.92 },
  },
  shape.box { on = { 0, 0.8, 0 }, size = { 2.8, 0.18, 0.56 }, bevel = 0.03, color = DARK },
  shape.box { on = { 0, 0.98, 0 }, size = { 2.7, 0.1, 0.34 }, color = palette.steel },
  shape.box { on = { -1.05, 0.98, 0 }, size = { 0.6, 0.62, 0.62 }, bevel = 0.07, color = TEAL },
  parts.dial { at = { -1.05, 1.36, 0.33 }, scale = 0.8 },
  shape.group { at = { -0.68, 1.3, 0 }, turn = { 0, 0, -90 },
    shape.lathe { { 0.2, 0 }, { 0.2, 0.16 }, { 0.08, 0.18 }, { 0.05, 0.4 }, sides = 10, color = palette.iron },
  },
  shape.box { on = { 0.95, 1.08, 0 }, size = { 0.36, 0.3, 0.36 }, bevel = 0.05, color = TEAL },
  shape.group { at = { 0.7, 1.32, 0 }, turn = { 0, 0, 90 },
    shape.cylinder { radius = 0.05, height = 0.3, sides = 6, color = palette.steel },
  },
  shape.box { on = { 0.1, 1.08, 0.06 }, size = { 0.4, 0.12, 0.46 }, color = palette.brass },
  shape.group { at = { 0.1, 1.0, 0.34 },
    parts.hoop { radius = 0.12, thickness = 0.03, sides = 10, color = palette.steel },
  },
  shape.row { at = { 0, 0.3, 0.31 }, count = 2, step = { 2, 0, 0 }, shape.box { size = { 0.4, 0.3, 0.02 }, color = palette.shade(TEAL, 0.8) } },
}
