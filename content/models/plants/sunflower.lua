return shape.model { material = "foliage", sway = 0.4, occlusion = 0.4,
  shape.tube { { 0, -0.05, 0 }, { 0.03, 0.8, -0.04 }, { 0, 1.45, 0.04 }, radius = 0.03, sides = 4, color = palette.grass_dark },
  shape.each(4, function(i)
    local height = 0.25 + i * 0.2
    return shape.leaf { from = { 0, height, 0 }, to = curve.around(i * 150, 0.45, height + 0.05), width = 0.26, color = palette.leaf }
  end),
  shape.group { at = { 0, 1.47, 0.07 }, turn = { 62, 0, 0 },
    shape.lathe { { 0.14, -0.03 }, { 0.12, 0.05 }, { 0, 0.07 }, sides = 7, color = palette.wood_dark },
    shape.radial { count = 11, shape.leaf { from = { 0, 0, 0.07 }, to = { 0, 0.03, 0.33 }, width = 0.13, arch = 0.01, color = palette.yellow } },
  },
}
