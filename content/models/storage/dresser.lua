local drawer = shape.group {
  shape.box { size = { 1.4, 0.28, 0.06 }, bevel = 0.02, color = "#6FBDB5" },
  shape.mirror { shape.blob { at = { 0.36, 0, 0.05 }, size = 0.1, detail = 1, color = palette.brass } },
}

return shape.model { occlusion = 0.6,
  shape.box { on = { 0, 0.14, 0 }, size = { 1.6, 1.1, 0.7 }, bevel = 0.03, color = palette.machine },
  shape.box { on = { 0, 1.22, 0 }, size = { 1.76, 0.09, 0.82 }, bevel = 0.03, color = palette.wood_light },
  shape.mirror { shape.box { on = { 0.68, 0, 0 }, size = { 0.16, 0.16, 0.62 }, color = palette.wood_dark } },
  shape.row { at = { 0, 0.69, 0.35 }, count = 3, step = { 0, 0.34, 0 }, drawer },
  shape.lathe { { 0.1, 0 }, { 0.15, 0.2 }, at = { 0.45, 1.31, 0 }, sides = 7, color = palette.roof },
  shape.blob { on = { 0.45, 1.46, 0 }, size = { 0.42, 0.34, 0.42 }, color = { palette.leaf_dark, palette.leaf_light } },
  shape.box { on = { -0.4, 1.31, 0 }, size = { 0.44, 0.09, 0.32 }, turn = 12, color = palette.red },
  shape.box { on = { -0.4, 1.4, 0 }, size = { 0.38, 0.07, 0.28 }, turn = -8, color = palette.yellow },
}
