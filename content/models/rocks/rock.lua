return shape.model { color = { palette.stone, palette.stone_light }, jitter = 0.05,
  shape.blob { at = { 0, 0.1, 0 }, size = { 0.85, 0.55, 0.65 }, detail = 1, rough = 0.05 },
  shape.blob { at = { 0.42, 0.04, 0.22 }, size = { 0.4, 0.28, 0.36 }, detail = 1, turn = 40 },
}
