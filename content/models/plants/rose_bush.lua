local parts = require "_parts"

local roses = shape.each(9, function(i, roll)
  local rise = math.rad(roll(8, 70))
  return shape.blob { at = curve.around(i * 137, 0.7 * math.cos(rise), 0.45 + 0.56 * math.sin(rise)),
    size = 0.21, detail = 1, color = roll { palette.pink, palette.pink, palette.white }, material = "foliage", smooth = 0.6 }
end)

return shape.model { parts.bush(), roses, sway = 0.2 }
