local parts = require "_parts"

return shape.model { occlusion = 0, material = "foliage",
  parts.blades(10, 1.05, 0.15, { palette.grass_dark, palette.leaf_light }),
  shape.scatter { count = 3, radius = 0.25,
    shape.group { turn = { 7, 0, 0 },
      shape.cone { at = { 0, -0.3, 0 }, radius = 0.03, height = 1.85, sides = 3, color = palette.leaf },
      shape.cylinder { at = { 0, 1.05, 0 }, radius = 0.055, height = 0.3, sides = 4, color = palette.wood_dark },
    },
  },
}
