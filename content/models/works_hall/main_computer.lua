-- The control room's main computer: a console with a sloping desk of keys and switches under a
-- tall screen, facing +Z, with a cable run to the wall behind it.

local parts = require "models/bunker/_parts"

return shape.model { occlusion = 0.5,
  -- The body and its sloping desk.
  shape.box { on = { 0, 0, -0.1 }, size = { 2.2, 0.9, 0.8 }, bevel = 0.05, color = palette.machine },
  shape.box { at = { 0, 0.95, 0.05 }, size = { 2.1, 0.12, 0.7 }, bevel = 0.03, turn = { -16, 0, 0 }, color = palette.iron },
  shape.row { count = 8, step = { 0.2, 0, 0 },
    shape.box { at = { 0, 1.02, 0.14 }, size = { 0.13, 0.05, 0.13 }, bevel = 0.02, turn = { -16, 0, 0 }, color = palette.steel },
  },
  shape.box { at = { -0.7, 1.0, -0.12 }, size = { 0.16, 0.06, 0.1 }, turn = { -16, 0, 0 }, color = palette.red, material = "glow" },
  shape.box { at = { 0.7, 1.0, -0.12 }, size = { 0.16, 0.06, 0.1 }, turn = { -16, 0, 0 }, color = palette.leaf_light, material = "glow" },
  parts.warning_band { at = { 0, 0.12, 0.31 }, length = 2.1, height = 0.1, depth = 0.02 },
  -- The tall back with its screen.
  shape.box { on = { 0, 0.9, -0.38 }, size = { 2.2, 1.5, 0.24 }, bevel = 0.05, color = palette.machine },
  shape.box { at = { 0, 1.72, -0.25 }, size = { 1.8, 1.0, 0.04 }, bevel = 0.02, color = parts.dark },
  shape.box { at = { 0, 1.72, -0.225 }, size = { 1.64, 0.86, 0.02 }, color = "#2E6F68", material = "glow" },
  shape.each(5, function(i)
    return shape.box { at = { -0.3 + (i % 2) * 0.2, 1.98 - i * 0.12, -0.21 }, size = { 0.9 - (i % 3) * 0.2, 0.04, 0.01 }, color = "#9FF0E0", material = "glow" }
  end),
  shape.box { at = { 0.55, 1.6, -0.21 }, size = { 0.34, 0.34, 0.01 }, color = palette.brass, material = "glow" },
  shape.box { on = { 0, 2.4, -0.38 }, size = { 2.3, 0.12, 0.3 }, bevel = 0.03, color = palette.brass },
  shape.mirror { shape.cylinder { at = { 0.95, 2.52, -0.42 }, radius = 0.06, height = 0.2, sides = 6, color = palette.iron } },
  -- Cables into the wall.
  shape.tube { { -0.6, 0.3, -0.5 }, { -0.6, 0.2, -0.75 }, { -0.6, 0.2, -0.95 }, radius = 0.05, steps = 3, sides = 6, color = parts.dark },
  shape.tube { { 0.5, 0.4, -0.5 }, { 0.5, 0.25, -0.75 }, { 0.5, 0.25, -0.95 }, radius = 0.04, steps = 3, sides = 6, color = palette.iron },
}
