-- The time machine's controls, worked from +Z.

local parts = require "_parts"

return shape.model { occlusion = 0.5,
  shape.box { on = { 0, 0, 0 }, size = { 1.3, 0.95, 0.7 }, taper = 1.15, bevel = 0.06, color = palette.machine },
  shape.group { at = { 0, 1.08, 0.05 }, turn = { -50, 0, 0 },
    shape.box { size = { 1.6, 0.85, 0.22 }, bevel = 0.06, color = parts.enamel },
    shape.box { at = { -0.15, 0.14, 0.11 }, size = { 0.9, 0.36, 0.03 }, color = parts.dark },
    shape.row { at = { -0.15, 0.14, 0.13 }, count = 4, step = { 0.2, 0, 0 }, shape.box { size = { 0.13, 0.22, 0.02 }, color = parts.aura, material = "glow" } },
    parts.buttons { at = { -0.15, -0.22, 0.12 }, count = 6 },
    shape.beam { from = { 0.56, 0, 0.1 }, to = { 0.56, 0.15, 0.5 }, size = 0.05, color = palette.steel },
    shape.ball { at = { 0.56, 0.15, 0.52 }, size = 0.18, sides = 8, color = palette.red },
  },
}
