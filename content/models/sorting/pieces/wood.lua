-- Splintered boards.
return shape.model { floor = false,
  shape.box { size = { 0.24, 0.72, 0.2 }, bevel = 0.03, rough = 0.01, color = palette.wood_light, on = { 0, 0, 0 } },
}
