return shape.model { shadows = false, occlusion = 0.5,
  shape.lathe { { 0.36, -0.06 }, { 0.34, 0.025 }, { 0.27, 0.055 }, sides = 6, scale = { 1.15, 0.7, 0.9 }, rough = 0.02, color = "#CFC8BA" },
}
