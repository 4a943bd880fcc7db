-- Floats with its origin on the water.

return shape.model { floor = false, occlusion = 0.7,
  shape.lathe { { 0.3, -0.12, palette.machine }, { 0.52, 0.1, palette.machine }, { 0.58, 0.24, palette.white }, { 0.61, 0.34, palette.wood_light },
    { 0.53, 0.34 }, { 0.42, 0.06 }, sides = 10, scale = { 1, 1, 2.1 }, color = palette.wood },
  shape.row { at = { 0, 0.24, 0 }, count = 2, step = { 0, 0, 0.9 }, shape.box { size = { 0.95, 0.05, 0.26 }, color = palette.wood_light } },
  shape.group { at = { 0.1, 0.36, 0 }, turn = { 4, 28, 0 }, color = palette.wood_light,
    shape.box { size = { 0.05, 0.05, 1.5 } },
    shape.box { at = { 0, 0, 0.9 }, size = { 0.17, 0.03, 0.45 } },
  },
}
