-- An engine along X. The joint "Flywheel" turns about Z.

local parts = require "_parts"

return shape.model { occlusion = 0.6,
  shape.box { on = { 0, 0, 0 }, size = { 3.2, 0.3, 1.6 }, bevel = 0.05, color = parts.dark },
  parts.warning_band { at = { 0, 0.16, 0.8 }, length = 3, height = 0.16, depth = 0.03 },
  parts.duct { at = { -0.3, 1, 0 }, length = 2.2, radius = 0.66, color = palette.roof },
  shape.box { on = { 1.1, 0.3, 0 }, size = { 0.8, 1.6, 1.3 }, bevel = 0.1, color = palette.machine },
  parts.dial { at = { -0.8, 1.1, 0.62 }, scale = 1.3 },
  shape.row { at = { -0.3, 1.6, 0 }, count = 3, step = { 0.55, 0, 0 },
    shape.lathe { { 0.17, 0 }, { 0.17, 0.3 }, { 0.22, 0.32 }, { 0.12, 0.45 }, color = palette.brass },
  },
  shape.tube { { 1.1, 1.8, 0 }, { 1.1, 2.7, 0 }, { 1.1, 3.1, -0.4 }, { 1.1, 3.1, -1.3 }, radius = 0.2, steps = 2, color = palette.steel },
  shape.joint "Flywheel" { at = { 0.9, 1.15, 0.76 },
    parts.hoop { radius = 0.62, thickness = 0.2, sides = 12, color = palette.brass },
    shape.group { turn = { 90, 0, 0 }, shape.radial { count = 3, shape.box { size = { 0.09, 0.08, 1.2 }, color = palette.iron } } },
  },
}
