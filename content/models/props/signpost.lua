-- Its upper board points along +X, and its lower one the other way.

local board = shape.group {
  shape.extrusion { { -0.4, -0.14 }, { 0.55, -0.14 }, { 0.75, 0 }, { 0.55, 0.14 }, { -0.4, 0.14 }, depth = 0.2, color = palette.wood_light },
  shape.row { at = { 0.15, 0, 0 }, count = 3, step = { 0.25, 0, 0 }, shape.box { size = { 0.18, 0.05, 0.21 }, color = palette.wood_dark } },
}

return shape.model {
  shape.lathe { { 0.09, -0.3 }, { 0.08, 1.9 }, { 0, 2.02 }, sides = 5, color = palette.wood_dark },
  board { at = { 0, 1.62, 0 }, turn = { 0, 0, 4 } },
  board { at = { 0, 1.25, 0 }, turn = { 0, 160, -3 }, scale = 0.85 },
}
