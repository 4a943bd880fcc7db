local hoop = palette.iron

return shape.model {
  shape.lathe { { 0.31, 0 }, { 0.36, 0.16, hoop }, { 0.385, 0.24 }, { 0.41, 0.45 }, { 0.385, 0.66, hoop }, { 0.36, 0.74 },
    { 0.32, 0.9, palette.wood_light }, { 0.27, 0.9 }, { 0.27, 0.84, palette.wood_light }, sides = 10, color = palette.wood, jitter = 0.06 },
}
