local parts = require "_parts"

return parts.tool {
  parts.handle(0.33),
  shape.box { at = { 0, 0.28, 0.005 }, size = { 0.07, 0.075, 0.15 }, bevel = 0.014, color = palette.iron },
  shape.cylinder { at = { 0, 0.28, 0.07 }, turn = { 90, 0, 0 }, radius = 0.05, height = 0.045, bevel = 0.01, color = palette.steel },
}
