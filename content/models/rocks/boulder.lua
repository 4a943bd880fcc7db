return shape.model { color = { palette.stone_dark, palette.stone, palette.stone_light }, jitter = 0.05,
  shape.blob { at = { 0, 0.3, 0 }, size = { 1.6, 1.25, 1.3 }, lumps = 0.3, cut = 0.15, rough = 0.05 },
  shape.blob { at = { 0.8, 0.12, 0.35 }, size = { 0.85, 0.7, 0.8 }, detail = 1, rough = 0.05 },
  shape.blob { at = { -0.6, 0.05, 0.6 }, size = { 0.5, 0.35, 0.45 }, detail = 1 },
}
