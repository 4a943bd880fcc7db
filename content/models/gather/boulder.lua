-- Pale and cracked into blocks, unlike the rocks of the scenery.

return shape.model { color = { palette.stone, palette.stone_light, "#E6E2D8" }, jitter = 0.07,
  shape.box { on = { -0.2, -0.15, 0 }, size = { 0.85, 1.3, 1.05 }, turn = { 4, 15, 8 }, bevel = 0.18, taper = 0.7, rough = 0.05 },
  shape.box { on = { 0.42, -0.15, 0.12 }, size = { 0.7, 0.95, 0.85 }, turn = { -6, -12, -12 }, bevel = 0.15, taper = 0.7, rough = 0.05 },
  shape.box { on = { 0.05, -0.1, -0.52 }, size = { 0.7, 0.6, 0.5 }, turn = { -12, 30, 0 }, bevel = 0.12, taper = 0.75, rough = 0.04 },
  shape.blob { at = { -0.45, 0.08, 0.6 }, size = { 0.45, 0.35, 0.4 }, detail = 1 },
  shape.blob { at = { 0.8, 0.04, -0.35 }, size = { 0.3, 0.22, 0.28 }, detail = 1 },
}
