local parts = require "_parts"

return parts.crop_row(5, shape.group {
  shape.blob { at = { 0, 0.15, 0 }, size = 0.36, detail = 1, smooth = 0.7, color = { "#9CD27A", "#D5EFA6" } },
  shape.radial { count = 6, shape.leaf { to = { 0, 0.2, 0.34 }, width = 0.34, arch = -0.06, upward = 0.4, color = "#5FB068" } },
})
