local parts = require "_parts"

return shape.model {
  parts.chest { color = "#8C4A3C", bands = palette.brass, open = 62 },
  shape.box { at = { 0, 0.44, 0 }, size = { 0.72, 0.02, 0.46 }, color = "#3A2450" },
  parts.crystals() { at = { 0, 0.42, 0.08 } },
}
