-- The main switch, for a wall. The joints "Up" and "Down" are its lever in either position.

local parts = require "_parts"

local function lever(name, pitch, color)
  return shape.joint(name) { at = { 0, -0.1, 0.2 }, turn = { pitch, 0, 0 },
    shape.mirror { shape.box { at = { 0.12, 0, 0.17 }, size = { 0.04, 0.05, 0.38 }, color = palette.steel } },
    shape.box { at = { 0, 0, 0.38 }, size = { 0.42, 0.12, 0.12 }, bevel = 0.03, color = color, material = "glow" },
  }
end

return shape.model { occlusion = 0.4, floor = false,
  shape.box { at = { 0, 0, 0.08 }, size = { 0.7, 1, 0.24 }, bevel = 0.05, color = palette.brass },
  shape.box { at = { 0, -0.1, 0.2 }, size = { 0.42, 0.55, 0.03 }, color = parts.dark },
  shape.extrusion { { 0.04, 0.14 }, { -0.09, -0.02 }, { -0.01, -0.02 }, { -0.04, -0.14 }, { 0.09, 0.03 }, { 0.01, 0.03 },
    at = { 0, 0.32, 0.2 }, depth = 0.03, color = parts.dark },
  shape.row { count = 2, step = { 0.24, 0, 0 },
    shape.tube { { 0, 0.5, 0.06 }, { 0, 1.5, 0.06 }, { 0, 2.6, 0.06 }, { 0, 4.2, 0.06 }, radius = 0.04, sides = 5, color = parts.dark },
  },
  lever("Up", -55, palette.leaf_light),
  lever("Down", 55, parts.alarm),
}
