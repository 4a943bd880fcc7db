return shape.model {
  shape.lathe { { 0.4, 0 }, { 0.4, 0.3 }, { 0.43, 0.34 }, { 0.4, 0.38, palette.brass }, { 0.4, 0.72 }, { 0.43, 0.76 }, { 0.4, 0.8 }, { 0.41, 1.1 },
    { 0.36, 1.1 }, { 0.36, 1.06 }, sides = 10, color = palette.rust },
}
