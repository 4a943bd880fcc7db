-- Broken brick and stone.
return shape.model { floor = false,
  shape.blob { on = { 0, 0, 0 }, size = { 0.26, 0.72, 0.26 }, lumps = 0.45, detail = 1, color = { palette.stone_dark, palette.roof } },
}
