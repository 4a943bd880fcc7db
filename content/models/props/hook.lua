-- A pulley block and hook that hang from the origin.

return shape.model { occlusion = 0, floor = false, shadows = false,
  shape.box { at = { 0, -0.1, 0 }, size = { 0.3, 0.36, 0.18 }, bevel = 0.06, color = palette.brass },
  shape.tube { { 0, -0.25, 0 }, { 0, -0.42, 0 }, { 0.16, -0.58, 0 }, { 0, -0.76, 0 }, { -0.17, -0.58, 0 }, radius = { 0.055, 0.025 }, steps = 3, sides = 5,
    color = palette.iron },
}
