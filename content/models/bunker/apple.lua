return shape.model { occlusion = 0,
  shape.lathe { { 0.08, 0 }, { 0.19, 0.1 }, { 0.23, 0.26 }, { 0.15, 0.38 }, { 0, 0.35 }, smooth = true, color = palette.red },
  shape.beam { from = { 0, 0.34, 0 }, to = { 0.02, 0.48, 0.01 }, size = 0.025, color = palette.bark },
  shape.leaf { from = { 0, 0.42, 0 }, to = { 0.2, 0.5, 0 }, width = 0.12, color = palette.leaf },
}
