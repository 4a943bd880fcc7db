local function board(z, height)
  return shape.group { at = { 0, 0, z },
    shape.box { on = { 0, 0.2, 0 }, size = { 1.3, height - 0.3, 0.09 }, bevel = 0.03 },
    shape.mirror { shape.box { on = { 0.68, 0, 0 }, size = { 0.14, height, 0.14 }, bevel = 0.04 } },
  }
end

return shape.model { color = palette.wood, occlusion = 0.6,
  board(-1.15, 1.2), board(1.15, 0.8),
  shape.box { on = { 0, 0.22, 0 }, size = { 1.28, 0.34, 2.2 }, bevel = 0.08, color = palette.white },
  shape.box { on = { 0, 0.26, 0.32 }, size = { 1.38, 0.37, 1.55 }, bevel = 0.1, color = palette.roof },
  shape.box { on = { 0, 0.28, -0.38 }, size = { 1.42, 0.38, 0.3 }, bevel = 0.1, color = palette.straw },
  shape.box { on = { 0, 0.54, -0.82 }, size = { 0.85, 0.2, 0.45 }, bevel = 0.09, color = palette.white },
}
