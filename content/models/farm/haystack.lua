return shape.model {
  shape.lathe { { 0.85, -0.1 }, { 0.95, 0.45 }, { 0.74, 1 }, { 0.88, 0.9 }, { 0.5, 1.5 }, { 0, 1.8 },
    sides = 9, rough = 0.025, jitter = 0.05, smooth = 0.3, color = { "#CFA146", palette.straw, "#F7DE8C" } },
  shape.cone { at = { 0, 1.6, 0 }, radius = 0.06, height = 0.7, sides = 4, turn = { 6, 0, 0 }, color = palette.wood_dark },
}
