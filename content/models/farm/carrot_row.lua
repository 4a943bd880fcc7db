local parts = require "_parts"

return parts.crop_row(7, shape.group {
  shape.lathe { { 0.06, -0.03 }, { 0.085, 0.08 }, { 0.03, 0.13 }, sides = 5, color = palette.orange },
  shape.radial { count = 4, material = "foliage", upward = 0.5,
    shape.leaf { from = { 0, 0.1, 0 }, to = { 0, 0.52, 0.2 }, width = 0.15, color = { palette.leaf, palette.leaf_light } },
  },
})
