-- `scenery` joins these with rails.

return shape.model {
  shape.lathe { { 0.125, -0.3 }, { 0.115, 0.95 }, { 0.05, 1.07 }, sides = 5, rough = 0.01, jitter = 0.05, color = { palette.wood, palette.wood_light } },
}
