-- A joiner's bench with a rack of tools at its back.

local TOP = 0.82
local box, beam, cylinder = shape.box, shape.beam, shape.cylinder

local frame = shape.group { color = palette.wood_dark,
  shape.mirror {
    box { on = { 0.95, 0, 0.28 }, size = { 0.15, TOP - 0.1, 0.15 } },
    box { on = { 0.95, 0, -0.34 }, size = { 0.13, 1.85, 0.12 } },
    box { on = { 0.95, 0.16, 0 }, size = { 0.1, 0.09, 0.66 } },
  },
  box { on = { 0, 0.25, 0 }, size = { 2, 0.05, 0.6 }, color = palette.wood },
  shape.row { at = { 0, TOP - 0.06, 0.03 }, count = 3, step = { 0, 0, 0.28 },
    box { size = { 2.4, 0.13, 0.275 }, bevel = 0.025, color = palette.wood_light, jitter = 0.05 },
  },
}

local rack = shape.group { at = { 0, 1.42, -0.3 },
  shape.row { count = 3, step = { 0, 0.24, 0 }, box { size = { 2.1, 0.22, 0.05 }, color = palette.machine } },
  box { at = { 0, 0.45, 0.04 }, size = { 2.3, 0.06, 0.34 }, turn = { 14, 0, 0 }, color = palette.roof },
  shape.group { at = { -0.45, 0.08, 0.05 }, turn = { 0, 0, -6 },
    shape.extrusion { { -0.36, 0.1 }, { 0.36, 0.06 }, { 0.36, -0.03 }, { -0.36, -0.13 }, depth = 0.02, color = palette.steel },
    box { at = { -0.42, 0, 0 }, size = { 0.16, 0.24, 0.05 }, color = palette.red },
  },
  shape.group { at = { 0.25, 0, 0.06 },
    box { size = { 0.05, 0.46, 0.05 }, color = palette.wood_light },
    box { at = { 0, 0.19, 0 }, size = { 0.24, 0.12, 0.09 }, color = palette.steel },
  },
  shape.ring { at = { 0.72, 0, 0.07 }, turn = { 90, 0, 0 }, radius = 0.15, thickness = 0.07, sides = 8, color = palette.rope },
}

local vice = shape.group { at = { 0.85, TOP, 0.26 }, color = palette.iron,
  box { on = { 0, 0, 0 }, size = { 0.2, 0.08, 0.36 } },
  shape.row { at = { 0, 0.16, 0 }, count = 2, step = { 0, 0, 0.2 }, box { size = { 0.28, 0.18, 0.09 }, color = palette.red } },
  beam { from = { -0.13, 0.06, 0.23 }, to = { 0.13, 0.14, 0.23 }, size = { 0.035, 0.035 }, color = palette.steel },
}

return shape.model { color = palette.wood, frame, rack, vice,
  box { on = { -0.1, TOP, 0.14 }, size = { 0.95, 0.05, 0.24 }, turn = 9, color = palette.straw },
  cylinder { at = { -0.92, TOP, -0.02 }, radius = 0.12, height = 0.22, sides = 8, color = palette.brass },
  beam { from = { -0.92, TOP, -0.02 }, to = { -0.99, TOP + 0.42, 0 }, size = { 0.035, 0.035 } },
  shape.each(3, function(i)
    return box { on = { -0.3 + 0.05 * i, 0.24 + 0.06 * i, 0.02 }, size = { 1.1, 0.055, 0.26 }, turn = 7 * i - 12, color = palette.wood_light }
  end),
  box { on = { 0.6, 0.3, 0.02 }, size = { 0.44, 0.22, 0.3 }, bevel = 0.03, color = palette.brass },
}
