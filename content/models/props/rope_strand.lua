-- One section of a hanging rope, centred on the origin. Sections overlap when about 0.5 apart.

return shape.model { occlusion = 0, floor = false, shadows = false,
  shape.row { count = 4, step = { 0, 0.15, 0 },
    shape.lathe { { 0.035, -0.08, palette.wood_light }, { 0.055, 0 }, { 0.035, 0.08 }, sides = 5, color = palette.rope },
  },
}
