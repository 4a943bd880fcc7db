return shape.model { material = "glow", floor = false, shadows = false, occlusion = 0,
  shape.blob { size = { 0.62, 0.5, 0.12 }, cut = 0.3, detail = 2, color = { palette.yellow, palette.orange, palette.red } },
}
