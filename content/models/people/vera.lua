-- Vera, the postmistress, in the blue of the post, with her round cap and her letter bag.

local BLUE, NAVY, BAG = "#3F6FB5", "#38406A", "#B8563A"

local cap = shape.group { at = { 0, 0.345, 0.01 }, turn = { -14, 0, 8 },
  shape.cylinder { radius = 0.15, top = 0.16, height = 0.1, bevel = 0.02, sides = 12, color = BLUE },
  shape.cylinder { at = { 0, -0.004, 0 }, radius = 0.153, height = 0.035, sides = 12, color = palette.red },
  shape.box { at = { 0, 0.05, 0.155 }, size = { 0.045, 0.045, 0.014 }, bevel = 0.006, color = palette.brass },
}

--- The bag hangs at the left hip, from a strap over the right shoulder.
local bag = shape.group { at = { -0.19, -0.16, 0.02 }, turn = { 0, 0, 4 }, color = BAG,
  shape.box { size = { 0.07, 0.2, 0.26 }, bevel = 0.02 },
  shape.box { at = { -0.036, 0.04, 0 }, size = { 0.02, 0.13, 0.27 }, bevel = 0.01, color = palette.shade(BAG, 0.85) },
  shape.box { at = { -0.048, -0.01, 0 }, size = { 0.012, 0.04, 0.04 }, bevel = 0.004, color = palette.brass },
  shape.box { at = { 0.0, 0.11, 0.06 }, turn = { 0, 0, -6 }, size = { 0.03, 0.08, 0.12 }, color = palette.white },
  shape.box { at = { 0.004, 0.1, -0.04 }, turn = { 0, 0, 5 }, size = { 0.03, 0.07, 0.1 }, color = palette.straw },
  shape.tube { { -0.0, 0.1, 0 }, { 0.05, 0.26, 0.01 }, radius = 0.013, sides = 4, color = palette.wood_dark },
}

local strap = shape.tube { { -0.13, 0.02, 0.11 }, { -0.02, 0.17, 0.13 }, { 0.08, 0.3, 0.1 }, { 0.11, 0.39, 0.02 },
  { 0.09, 0.34, -0.1 }, { -0.06, 0.16, -0.12 }, { -0.14, 0.01, -0.09 }, radius = 0.013, sides = 4, color = palette.wood_dark }

return figure.person { build = "female", outfit = "jacket", face = "Bookish", hair = "Bob",
  tones = { skin = "#C98B62", hair = "#3A2A2E", eyes = "#6A4A2E" },
  colors = { top = BLUE, bottom = NAVY, trim = palette.red },
  extras = { Head = cap, Chest = strap, Hips = bag },
}
