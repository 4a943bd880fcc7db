-- Few triangles, for woods that are seen from afar.

local parts = require "_parts"

return shape.model { sway = 0, shadows = false,
  shape.cone { at = { 0, -0.5, 0 }, radius = 0.35, height = 3.5, sides = 4, color = palette.bark },
  parts.tiers { count = 3, bottom = 0.9, top = 6.6, radius = 1.9, sides = 5 },
}
