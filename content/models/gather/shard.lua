-- A piece of `boulder`, centred on the origin.

return shape.model { jitter = 0.08, floor = false, occlusion = 0,
  shape.blob { size = { 0.7, 0.55, 0.6 }, detail = 1, rough = 0.07, color = { palette.stone, "#E6E2D8" } },
}
