-- A stone tub. What grows in it is the joint "Flowers".

local BLOOMS = { palette.pink, palette.yellow, palette.red, palette.white }

return shape.model { occlusion = 0.5,
  shape.lathe { { 0.5, 0 }, { 0.66, 0.42 }, { 0.74, 0.44 }, { 0.74, 0.56 }, { 0.6, 0.56 }, { 0.6, 0.48, palette.soil }, { 0, 0.5 }, color = "#D98B62" },
  shape.radial { count = 3, shape.beam { from = { 0, 0.45, 0.1 }, to = { 0.05, 0.9, 0.28 }, size = 0.035, color = palette.bark } },
  shape.joint "Flowers" {
    shape.blob { at = { 0, 0.74, 0 }, size = { 1.25, 0.66, 1.25 }, material = "foliage", color = { palette.leaf_dark, palette.leaf_light } },
    shape.each(9, function(i)
      local out = i <= 6 and 0.5 or 0.22
      return shape.blob { at = curve.around(i * 60 + (i > 6 and i * 60 or 0), out, 1.17 - out * 0.5), size = 0.22, detail = 1, color = BLOOMS[i % #BLOOMS + 1] }
    end),
  },
}
