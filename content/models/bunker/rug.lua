return shape.model { occlusion = 0, shadows = false, jitter = 0.03,
  shape.lathe { { 2.3, 0, palette.roof }, { 2.26, 0.025, palette.roof }, { 1.95, 0.026, palette.plaster }, { 1.8, 0.027, palette.machine },
    { 1.4, 0.028, palette.straw }, { 1.25, 0.029, palette.roof }, { 0.75, 0.03, palette.plaster }, { 0.6, 0.031, palette.orange }, { 0, 0.032 },
    sides = 20, color = palette.roof },
}
