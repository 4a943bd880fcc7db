-- A shade on a long flex, with its bulb at the origin. The joint "Bulb" is the lit part.

return shape.model { occlusion = 0, floor = false, shadows = false,
  shape.lathe { { 0.05, 0.2, palette.white }, { 0.58, 0.02 }, { 0.6, 0.06 }, { 0.42, 0.3 }, { 0.12, 0.44, palette.brass }, { 0.1, 0.58, palette.iron },
    { 0.025, 0.6, palette.iron }, { 0.025, 3.4 }, sides = 10, color = palette.roof },
  shape.ball { size = 0.26, sides = 8, color = palette.steel },
  shape.joint "Bulb" { shape.ball { size = 0.36, sides = 8, color = "#FFF3CF", material = "unlit" } },
}
