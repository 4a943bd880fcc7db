local band = palette.shade(palette.straw, 0.85)

return shape.model {
  shape.radial { count = 3, shape.beam { from = { 0, -0.1, 0.36 }, to = { 0, 0.45, 0.24 }, size = 0.09, color = palette.wood_dark } },
  shape.cylinder { at = { 0, 0.42, 0 }, radius = 0.46, height = 0.08, sides = 8, color = palette.wood },
  shape.lathe { { 0.36, 0.5 }, { 0.4, 0.64, band }, { 0.37, 0.78 }, { 0.33, 0.92, band }, { 0.22, 1.06 }, { 0, 1.15 }, sides = 8, color = palette.straw },
  shape.box { at = { 0, 0.58, 0.35 }, size = { 0.16, 0.12, 0.1 }, color = palette.black },
}
