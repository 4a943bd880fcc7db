-- Edging for one side of a tile, along X.

return shape.model { occlusion = 0, shadows = false,
  shape.row { count = 4, step = { 1, 0, 0 }, function(_, roll)
    return shape.box { size = { 0.98, 0.16, 0.3 }, taper = { 0.96, 0.75 }, turn = roll(1.5), color = palette.shade("#D8D2C6", roll(0.9, 1.03)) }
  end },
}
