-- A factory lamp: an enamelled shade on a flex of some length, with its bulb at the origin. The
-- joint "Bulb" is the lit part.

return function(flex)
  return shape.model { occlusion = 0, floor = false, shadows = false,
    shape.lathe { { 0.06, 0.06, palette.white }, { 0.52, -0.06 }, { 0.56, -0.02, "#3F6E68" }, { 0.5, 0.1 }, { 0.2, 0.34 },
      { 0.1, 0.42, palette.iron }, { 0.1, 0.52 }, { 0.02, 0.54 }, { 0.02, 0.54 + flex }, sides = 10, color = "#4E8A84" },
    shape.joint "Bulb" { shape.ball { size = 0.3, sides = 8, color = "#FFF3CF", material = "unlit" } },
  }
end
