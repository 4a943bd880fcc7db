-- Leaves for `far_snag`.

local parts = require "_parts"

return shape.model { sway = 0, shadows = false,
  parts.crowns { detail = 1, height = 0.95, { 0, 4.5, 0, 4.2 }, { -1.3, 3, 0.5, 3.1 }, { 1.3, 3.2, -0.4, 3.2 } },
}
