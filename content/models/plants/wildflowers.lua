-- A drift of small blooms about 3 across, cheap enough to colour a whole meadow.

local HEIGHT = 0.42

local function bloom(color)
  local points, colors, faces = { { 0, HEIGHT - 0.03, 0 } }, { palette.mix(color, palette.orange, 0.45) }, {}
  for corner = 1, 5 do
    points[corner + 1], colors[corner + 1] = curve.around(corner * 72, 0.1, HEIGHT), color
    faces[corner] = { 1, corner + 1, corner % 5 + 2 }
  end
  return shape.group { turn = { 14, 0, 0 },
    shape.faces { points = points, colors = colors, faces = faces },
    shape.faces { twoSided = true, color = palette.grass_dark, faces = { { 1, 2, 3 } },
      points = { { -0.035, -0.2, 0 }, { 0, HEIGHT - 0.03, 0 }, { 0.035, -0.2, 0 } } },
  }
end

return shape.model { occlusion = 0, shadows = false, sway = 0.6, material = "foliage", upward = 0.85,
  shape.scatter { count = 13, radius = 1.5, vary = 0.3, function(_, roll)
    return bloom(roll { palette.white, palette.white, palette.yellow, "#FF8FB4", "#A98BFF" })
  end },
}
