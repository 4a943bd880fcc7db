local parts = require "_parts"

return shape.model { color = palette.iron,
  shape.lathe { { 0.34, 0.15 }, { 0.48, 0.35 }, { 0.48, 0.8 }, { 0.38, 1, palette.steel }, { 0.5, 1.02, palette.steel }, { 0.5, 1.09 }, sides = 10 },
  shape.radial { count = 4, turn = 45, shape.beam { from = { 0, 0, 0.42 }, to = { 0, 0.3, 0.3 }, size = 0.09 } },
  shape.box { at = { 0, 0.58, 0.42 }, size = { 0.4, 0.3, 0.14 }, color = { palette.yellow, palette.orange }, material = "glow" },
  shape.row { at = { 0, 0.58, 0.5 }, count = 4, step = { 0.13, 0, 0 }, shape.box { size = { 0.04, 0.36, 0.04 } } },
  shape.tube { { 0, 1, -0.22 }, { 0, 1.8, -0.22 }, { 0, 2.45, -0.22 }, { 0, 2.7, -0.45 }, { 0, 2.7, -1 }, radius = 0.13, sides = 7 },
  shape.group { at = { 0.1, 1.09, 0.17 }, color = parts.copper,
    shape.lathe { { 0.17, 0 }, { 0.19, 0.1 }, { 0.12, 0.22 }, { 0.02, 0.28 } },
    shape.tube { { 0.14, 0.08, 0 }, { 0.3, 0.24, 0 }, radius = 0.03, sides = 5 },
  },
}
