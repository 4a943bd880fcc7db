-- One section of a hanging rope, centred on the origin. Sections overlap when 0.24 apart.

return shape.model { occlusion = 0, floor = false, shadows = false,
  shape.lathe { { 0.035, -0.16 }, { 0.055, -0.08, palette.wood_light }, { 0.04, 0 }, { 0.055, 0.08 }, { 0.035, 0.16 }, sides = 5, color = palette.rope },
}
