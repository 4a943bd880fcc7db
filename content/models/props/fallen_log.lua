-- Lies along X, about 3.5 long.

return shape.model { color = palette.bark, jitter = 0.06, sway = 0,
  shape.lathe { { 0, 0, palette.wood_light }, { 0.36, 0 }, { 0.44, 0.05 }, { 0.38, 1.8 }, { 0.34, 3.4, palette.wood_light }, { 0, 3.45 },
    at = { 1.7, 0.28, 0 }, turn = { 0, 0, 90 }, sides = 7, rough = 0.03 },
  shape.tube { { 0.4, 0.4, 0 }, { 0.2, 1, 0.25 }, { -0.15, 1.25, 0.3 }, radius = { 0.14, 0.05 }, sides = 4 },
  shape.blob { at = { -0.6, 0.58, 0 }, size = { 1.2, 0.25, 0.55 }, detail = 1, color = palette.leaf, material = "foliage" },
}
