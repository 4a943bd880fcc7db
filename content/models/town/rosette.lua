-- Rings of coloured paving, to lie round the fountain.

local HEIGHT, GAP = 0.035, 0.03

local function course(inner, outer, count, colors)
  local angle = 360 / count - math.deg(GAP / inner) * 2
  return shape.radial { count = count, turn = inner * 40, function(i, roll)
    return shape.faces { faces = { { 1, 2, 3, 4 } }, color = palette.shade(colors[i % #colors + 1], roll(0.94, 1.04)),
      points = { curve.around(0, inner + GAP, HEIGHT), curve.around(0, outer - GAP, HEIGHT),
        curve.around(angle, outer - GAP, HEIGHT), curve.around(angle, inner + GAP, HEIGHT) } }
  end }
end

return shape.model { occlusion = 0, shadows = false, material = "ground",
  shape.cylinder { radius = 4.35, height = HEIGHT - 0.01, sides = 36, color = "#A38C72" },
  course(2, 2.7, 22, { "#E6D2AC" }),
  course(2.7, 3.3, 28, { "#D98B62", "#E6D2AC" }),
  course(3.3, 3.85, 32, { "#E0C8A0" }),
  course(3.85, 4.3, 40, { "#CC7A56" }),
}
