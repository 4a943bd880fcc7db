-- A cabinet that works out the date, with tape reels and lamps.

local parts = require "_parts"

return shape.model { occlusion = 0.5,
  shape.box { on = { 0, 0, 0 }, size = { 1.4, 0.2, 0.8 }, color = parts.dark },
  shape.box { on = { 0, 0.15, 0 }, size = { 1.5, 1.05, 0.9 }, bevel = 0.06, color = palette.machine },
  shape.box { on = { 0, 1.2, -0.05 }, size = { 1.5, 1.4, 0.8 }, bevel = 0.08, color = parts.enamel },
  shape.box { at = { 0, 2.1, 0.35 }, size = { 1.24, 0.68, 0.03 }, color = parts.dark },
  shape.mirror {
    parts.drum { at = { 0.3, 2.1, 0.36 }, radius = 0.25, height = 0.05, sides = 10, color = palette.steel },
    parts.drum { at = { 0.3, 2.1, 0.36 }, radius = 0.09, height = 0.08, sides = 6, color = palette.roof },
  },
  parts.buttons { at = { 0.2, 1.56, 0.36 }, count = 5 },
  parts.buttons { at = { 0.12, 1.4, 0.36 }, count = 4 },
  parts.dial { at = { -0.46, 1.48, 0.35 } },
  shape.row { at = { 0, 0.65, 0.45 }, count = 4, step = { 0, 0.14, 0 }, shape.box { size = { 1, 0.05, 0.03 }, color = parts.dark } },
}
