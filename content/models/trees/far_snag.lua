-- A dead trunk of few triangles, for woods that are seen from afar.

return shape.model { shadows = false, occlusion = 0, color = { "#54463A", "#7D6C58" },
  shape.tube { { 0, -0.5, 0, 0.42 }, { 0.2, 2.4, 0, 0.26 }, { -0.1, 5.6, 0.1, 0 }, sides = 4 },
  shape.radial { count = 3, function(i, roll)
    local y = 1.2 + 0.7 * i
    return shape.tube { { 0, y, 0 }, { roll(0.3), y + 0.5, 1.1 }, { roll(0.4), y + 1.7, 1.5 }, radius = { 0.17, 0 }, sides = 3 }
  end },
}
