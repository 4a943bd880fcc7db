-- A pillar box for letters, with a slot under its cap.

return shape.model { color = palette.red,
  shape.cylinder { radius = 0.3, height = 0.1, bevel = 0.03, sides = 12, color = palette.iron },
  shape.cylinder { at = { 0, 0.1, 0 }, radius = 0.26, height = 1.05, bevel = 0.03, sides = 12 },
  shape.cylinder { at = { 0, 1.12, 0 }, radius = 0.3, height = 0.08, bevel = 0.03, sides = 12 },
  shape.lathe { sides = 12, { 0.28, 1.2 }, { 0.25, 1.3 }, { 0.14, 1.38 }, { 0, 1.4 } },
  shape.box { at = { 0, 0.98, 0.255 }, size = { 0.24, 0.04, 0.03 }, color = palette.black },
  shape.box { at = { 0, 0.72, 0.26 }, size = { 0.2, 0.14, 0.02 }, bevel = 0.005, color = palette.white },
  shape.box { at = { 0, 0.45, 0.26 }, size = { 0.16, 0.2, 0.015 }, color = palette.shade(palette.red, 0.8) },
}
