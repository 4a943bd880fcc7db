return shape.model { color = palette.wood_light, jitter = 0.04, occlusion = 0.4,
  shape.box { at = { 0, 0.35, 0 }, size = 0.64, color = palette.wood },
  shape.radial { count = 4,
    shape.box { on = { 0.31, 0, 0.31 }, size = { 0.11, 0.71, 0.11 } },
    shape.row { at = { 0, 0.35, 0.31 }, count = 2, step = { 0, 0.6, 0 }, shape.box { size = { 0.56, 0.1, 0.09 } } },
    shape.beam { from = { -0.28, 0.08, 0.32 }, to = { 0.28, 0.62, 0.32 }, size = { 0.05, 0.09 } },
  },
}
