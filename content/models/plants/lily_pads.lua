-- Floats with its origin on the water.

local points, corners = { { 0, 0, 0 } }, { 1 }
for step = 0, 8 do
  table.insert(points, curve.around(20 + step * 40, 0.3))
  table.insert(corners, #points)
end

local function petals(count, reach, height, color)
  return shape.radial { count = count, shape.leaf { to = { 0, height, reach }, width = 0.13, arch = -0.03, color = color } }
end

return shape.model { occlusion = 0, shadows = false,
  shape.scatter { count = 4, radius = 0.75, vary = 0.3, function(i, roll)
    return shape.faces { at = { 0, 0.02 + i * 0.004, 0 }, points = points, faces = { corners },
      color = palette.mix(palette.grass_dark, palette.grass, roll(0.2, 1)) }
  end },
  shape.group { at = { 0.1, 0.05, 0.1 }, upward = 0.6,
    petals(6, 0.22, 0.1, palette.pink),
    petals(4, 0.1, 0.18, palette.white),
  },
}
