local parts = require "_parts"

return parts.crop_row(3, shape.group {
  shape.radial { count = 6,
    shape.blob { at = { 0, 0.19, 0.13 }, size = { 0.32, 0.46, 0.38 }, detail = 1, lumps = 0, smooth = 0.8, color = { "#E06F24", "#FFA53E" } },
  },
  shape.tube { { 0, 0.33, 0 }, { 0.01, 0.46, 0 }, { 0.07, 0.53, 0 }, radius = { 0.05, 0.03 }, sides = 4, color = palette.leaf_dark },
  shape.radial { count = 3, shape.leaf { from = { 0, 0, 0.2 }, to = { 0, 0.06, 0.6 }, width = 0.32, color = palette.leaf } },
})
