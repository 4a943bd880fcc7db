-- Where the brook goes underground, seen from +Z.

return shape.model { occlusion = 0.4, floor = false,
  shape.box { at = { 0, -0.3, -0.3 }, size = { 4.4, 2, 0.7 }, bevel = 0.08, color = { palette.stone, palette.stone_light } },
  shape.box { at = { 0, -0.5, 0.05 }, size = { 2.4, 1.2, 0.04 }, color = palette.black },
  shape.row { at = { 0, -0.5, 0.1 }, count = 7, step = { 0.34, 0, 0 }, shape.box { size = { 0.07, 1.3, 0.07 }, color = palette.iron } },
  shape.mirror { shape.box { on = { 1.4, -1, 0.12 }, size = { 0.22, 2.6, 0.22 }, color = palette.wood_dark } },
  shape.box { at = { 0, 1.5, 0.12 }, size = { 3.3, 0.22, 0.26 }, color = palette.wood },
  shape.ring { at = { 0, 1.5, 0.32 }, turn = { 90, 0, 0 }, radius = 0.32, thickness = 0.09, color = palette.red },
}
