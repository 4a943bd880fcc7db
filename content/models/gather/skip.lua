local parts = require "_parts"
local waste = require "models/waste/_parts"

local arrow = shape.extrusion { { -0.13, 0.1 }, { 0.04, 0.1 }, { 0.04, 0.06 }, { 0.15, 0.135 }, { 0.04, 0.21 }, { 0.04, 0.17 }, { -0.13, 0.17 },
  depth = 0.03, color = palette.white }

return shape.model { jitter = 0.05,
  shape.box { on = { 0, 0, 0 }, size = { 1.6, 0.9, 1.15 }, taper = { 1.3, 1 }, bevel = 0.05, color = palette.machine },
  shape.box { on = { 0, 0.84, 0 }, size = { 2.2, 0.12, 1.28 }, bevel = 0.04, color = palette.brass },
  shape.radial { count = 2,
    shape.mirror { shape.beam { from = { 0.55, 0.02, 0.58 }, to = { 0.72, 0.86, 0.58 }, size = 0.09, color = "#2F6F6C" } },
    shape.each(3, function(i) return arrow { at = { 0, 0.44, 0.585 }, turn = { 0, 0, 120 * i } } end),
  },
  shape.blob { at = { 0, 0.93, 0 }, size = { 1.95, 0.5, 1.1 }, cut = 0.4, rough = 0.04, color = { palette.black, palette.iron } },
  waste.tyre() { at = { -0.5, 1.05, 0 }, turn = { 10, 0, 25 }, scale = 0.75 },
  shape.tube { { 0.2, 1, -0.2 }, { 0.4, 1.55, -0.25 }, { 0.7, 1.62, -0.2 }, radius = 0.07, sides = 5, color = palette.rust },
  shape.box { at = { 0.6, 1.15, 0.15 }, size = { 0.5, 0.04, 0.6 }, turn = { 25, 20, -20 }, color = palette.steel },
  parts.bottle("#58B5D8") { at = { 0.05, 1.12, 0.25 }, turn = { -25, 40, 0 } },
}
