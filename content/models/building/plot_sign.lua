-- A board with a hammer on both faces.

local hammer = shape.group { turn = { 0, 0, 35 },
  shape.box { at = { 0, -0.04, 0 }, size = { 0.07, 0.46, 0.12 }, color = palette.wood_dark },
  shape.box { at = { 0, 0.16, 0 }, size = { 0.32, 0.14, 0.14 }, bevel = 0.02, color = palette.machine },
}

return shape.model {
  shape.mirror { shape.lathe { { 0.06, -0.3 }, { 0.055, 1.55 }, { 0, 1.63 }, at = { 0.47, 0, 0 }, sides = 5, color = palette.wood_dark } },
  shape.box { at = { 0, 1.1, 0 }, size = { 0.95, 0.72, 0.08 }, bevel = 0.025, color = palette.brass },
  hammer { at = { 0, 1.1, 0 } },
}
