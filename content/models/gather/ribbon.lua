-- Tied round the trunks that may be felled. It fits one of radius 0.3.

return shape.model { color = palette.red, floor = false, occlusion = 0, shadows = false,
  shape.cylinder { radius = 0.34, height = 0.15, sides = 8, capped = false },
  shape.radial { count = 2,
    shape.leaf { from = { 0, 0.1, 0.33 }, to = { 0.14, -0.3, 0.44 }, width = 0.13 },
    shape.leaf { from = { 0, 0.1, 0.33 }, to = { -0.14, -0.22, 0.46 }, width = 0.13 },
  },
}
