-- A full tub on a stub of track that runs along Z.

return shape.model { occlusion = 0.6, color = palette.iron,
  shape.row { count = 7, step = { 0, 0, 0.65 }, shape.box { on = { 0, 0, 0 }, size = { 1.25, 0.09, 0.22 }, rough = 0.01, color = palette.wood } },
  shape.mirror {
    shape.box { on = { 0.42, 0.09, 0 }, size = { 0.07, 0.07, 4.4 }, color = palette.steel },
    shape.row { at = { 0.37, 0.36, 0 }, count = 2, step = { 0, 0, 0.75 }, shape.cylinder { turn = { 0, 0, -90 }, radius = 0.21, height = 0.14 } },
  },
  shape.box { on = { 0, 0.4, 0 }, size = { 0.8, 0.62, 1.2 }, taper = 1.25, bevel = 0.05, color = palette.rust },
  shape.box { on = { 0, 0.96, 0 }, size = { 1.08, 0.1, 1.58 }, bevel = 0.03 },
  shape.scatter { at = { 0, 1.1, 0 }, count = 7, radius = 0.42, scale = { 0.8, 1, 1.3 }, function(i)
    return shape.blob { size = 0.42, detail = 1, color = i % 3 == 0 and palette.orange or palette.stone_dark }
  end },
}
