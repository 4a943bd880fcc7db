-- The iron frame of a pipe board, 1 by 1 facing +Z, which a station stretches to its board.
return shape.model { color = palette.iron, floor = false,
  shape.box { at = { 0, 0, -0.06 }, size = { 1, 1, 0.08 }, bevel = 0.01, color = "#39404A" },
  shape.box { at = { 0, 0.5, 0 }, size = { 1.02, 0.035, 0.1 }, color = palette.brass },
  shape.box { at = { 0, -0.5, 0 }, size = { 1.02, 0.035, 0.1 }, color = palette.brass },
  shape.box { at = { 0.5, 0, 0 }, size = { 0.02, 1.02, 0.1 }, color = palette.brass },
  shape.box { at = { -0.5, 0, 0 }, size = { 0.02, 1.02, 0.1 }, color = palette.brass },
}
