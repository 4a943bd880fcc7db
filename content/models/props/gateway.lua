-- A roofed gate over a road 4 wide that runs along Z.

local parts = require "models/buildings/_parts"

return shape.model { occlusion = 0.6, color = palette.wood_dark,
  shape.mirror {
    shape.box { on = { 2.3, -0.4, 0 }, size = { 0.8, 1.4, 0.8 }, taper = 0.85, bevel = 0.08, color = palette.stone },
    shape.box { on = { 2.3, 0.9, 0 }, size = { 0.32, 3.2, 0.32 }, bevel = 0.04 },
    shape.beam { from = { 2.3, 3, 0 }, to = { 1.4, 4, 0 }, size = 0.18 },
  },
  shape.box { at = { 0, 4.05, 0 }, size = { 5.5, 0.28, 0.36 }, bevel = 0.04 },
  parts.roof { at = { 0, 4.3, 0 }, width = 0.9, length = 5, rise = 0.35, eaves = 0.45, turn = 90 },
}
