return shape.model { occlusion = 0.4,
  shape.box { on = { 0, -0.2, 0 }, size = { 0.08, 1.5, 0.08 }, color = palette.wood_dark },
  shape.box { on = { 0, 0.7, 0 }, size = { 0.5, 0.6, 0.28 }, taper = 0.8, bevel = 0.06, color = palette.blue },
  shape.cone { at = { 0, 0.52, 0 }, radius = 0.26, height = 0.6, sides = 6, rough = 0.03, color = palette.straw },
  shape.ring { at = { 0, 1.3, 0 }, radius = 0.12, thickness = 0.1, sides = 6, color = palette.red },
  shape.ball { at = { 0, 1.5, 0 }, size = 0.4, sides = 8, color = palette.rope },
  shape.lathe { { 0.4, 0 }, { 0.19, 0.06, palette.red }, { 0.17, 0.12 }, { 0.1, 0.27 }, at = { 0, 1.6, 0 }, turn = { -10, 0, 8 }, color = palette.straw },
  shape.mirror {
    shape.tube { { 0.12, 1.18, 0 }, { 0.6, 1.15, 0 }, radius = { 0.09, 0.12 }, sides = 5, color = palette.blue },
    shape.tube { { 0.55, 1.15, 0 }, { 0.78, 1.11, 0 }, radius = { 0.04, 0.11 }, sides = 4, rough = 0.02, color = palette.straw },
    shape.box { at = { 0.07, 1.52, 0.175 }, size = 0.045, color = palette.black },
  },
}
