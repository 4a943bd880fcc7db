local GORES, RADIUS = 10, 1.3

local canopy = shape.radial { at = { 0, 2.05, 0 }, count = GORES, function(i)
  local left, right = curve.around(0, RADIUS), curve.around(360 / GORES, RADIUS)
  return shape.faces { points = { { 0, 0.55, 0 }, left, right, { right[1], -0.15, right[3] }, { left[1], -0.15, left[3] } },
    faces = { { 1, 2, 3 }, { 3, 2, 5, 4 } }, twoSided = true, color = i % 2 == 0 and palette.white or palette.orange }
end }

return shape.model { occlusion = 0.3, color = palette.wood,
  canopy,
  shape.lathe { { 0.3, 0 }, { 0.07, 0.1 }, { 0.07, 0.66, palette.wood_light }, { 0.62, 0.68, palette.wood_light }, { 0.62, 0.76, palette.wood_light },
    { 0.035, 0.76 }, { 0.035, 2.72 }, sides = 8 },
  shape.radial { count = 3,
    shape.lathe { { 0.2, 0 }, { 0.12, 0.34, palette.roof }, { 0.24, 0.36, palette.roof }, { 0.24, 0.45, palette.roof }, at = { 0, 0, 0.95 }, sides = 6 },
  },
  shape.cylinder { at = { 0.3, 0.76, 0.1 }, radius = 0.07, height = 0.16, sides = 5, color = palette.brass },
}
