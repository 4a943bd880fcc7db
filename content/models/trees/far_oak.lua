-- Few triangles, for woods that are seen from afar.

local parts = require "_parts"

return shape.model { sway = 0, shadows = false,
  shape.cone { at = { 0, -0.5, 0 }, radius = 0.45, height = 4.5, sides = 4, color = palette.bark },
  parts.crowns { detail = 1, height = 0.9, { 0, 3.9, 0, 4 }, { -1.4, 2.7, 0.4, 3 }, { 1.4, 2.8, -0.3, 3.1 } },
}
