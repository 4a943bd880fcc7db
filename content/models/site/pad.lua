-- One square unit of levelled sand.
return shape.model { occlusion = 0, shadows = false,
  shape.box { on = { 0, -0.03, 0 }, size = { 1, 0.08, 1 }, color = palette.path },
  shape.scatter { count = 14, radius = 0.45, shape.blob { at = { 0, 0.05, 0 }, size = { 0.05, 0.06, 0.05 }, detail = 1, color = palette.stone_light } },
}
