-- A whip of a broadleaved tree, tied to its stake.

return shape.model { sway = 0.8,
  shape.blob { size = { 0.7, 0.2, 0.7 }, detail = 1, color = palette.soil },
  shape.beam { from = { 0.14, 0, 0 }, to = { 0.12, 0.75, 0 }, size = 0.05, color = palette.wood_light },
  shape.box { at = { 0.07, 0.55, 0 }, size = { 0.2, 0.05, 0.09 }, color = palette.red },
  shape.tube { { 0, 0, 0 }, { 0.03, 0.6, 0 }, { -0.03, 1.15, 0.02 }, radius = { 0.045, 0.015 }, sides = 4, color = palette.bark },
  shape.each(9, function(i)
    local height = 0.55 + 0.07 * i
    return shape.leaf { from = { 0, height, 0 }, to = curve.around(137 * i, 0.48 - 0.02 * i, height + 0.03 * i), width = 0.24,
      material = "foliage", color = palette.mix(palette.leaf, palette.leaf_light, i / 9) }
  end),
}
