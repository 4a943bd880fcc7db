-- Leads that hang from the vault, with the tip of their plug at the origin.

local parts = require "_parts"

local COLORS = { palette.red, palette.brass, palette.blue }

return shape.model { occlusion = 0, floor = false, shadows = false,
  shape.lathe { { 0.3, -0.12 }, { 0.34, 0.05, parts.dark }, { 0.22, 0.35 }, { 0.18, 0.45 }, color = palette.brass },
  shape.radial { count = #COLORS, function(i)
    return shape.tube { { 0, 0.4, 0.08 }, { 0.15, 1.1, 0.26 }, { -0.2, 2, 0.2 }, { 0.1, 3, 0.3 }, { 0, 4.4, 0.2 },
      radius = 0.055, steps = 3, sides = 5, color = COLORS[i] }
  end },
}
