-- A screen on a stand, with a lens on top.

local parts = require "_parts"

return shape.model { occlusion = 0.4,
  shape.lathe { { 0.42, 0 }, { 0.4, 0.1 }, { 0.09, 0.2 }, { 0.07, 1.3 }, color = parts.dark },
  shape.group { at = { 0, 1.65, 0 },
    shape.box { size = { 1.24, 0.98, 0.5 }, bevel = 0.09, color = parts.enamel },
    shape.faces { points = { { 0.48, -0.36, 0.26 }, { 0.48, 0.36, 0.26 }, { -0.48, 0.36, 0.26 }, { -0.48, -0.36, 0.26 } },
      uvs = { { 1, 0 }, { 1, 1 }, { 0, 1 }, { 0, 0 } }, faces = { { 1, 2, 3, 4 } }, color = "#C8FFF8", material = "monitor/screen" },
    parts.drum { at = { 0, 0.6, -0.15 }, radius = 0.12, height = 0.4, color = palette.brass },
  },
}
