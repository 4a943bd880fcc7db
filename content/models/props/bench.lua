return shape.model { color = palette.wood_light,
  shape.row { at = { 0, 0.42, 0 }, count = 2, step = { 0, 0, 0.22 }, shape.box { size = { 1.5, 0.07, 0.2 }, bevel = 0.02 } },
  shape.row { at = { 0, 0.76, -0.25 }, count = 2, step = { 0, 0.2, -0.03 }, shape.box { size = { 1.5, 0.16, 0.06 }, bevel = 0.02 } },
  shape.mirror { color = palette.wood_dark,
    shape.box { on = { 0.58, -0.05, 0 }, size = { 0.09, 0.44, 0.42 } },
    shape.beam { from = { 0.58, 0, -0.22 }, to = { 0.58, 0.92, -0.33 }, size = 0.08 },
  },
}
