-- A desk with a radio, a lamp and the plans for the journey, and its stool.

local parts = require "_parts"

return shape.model { color = palette.wood,
  shape.row { at = { 0, 0.8, 0 }, count = 3, step = { 0, 0, 0.33 }, shape.box { size = { 2.4, 0.09, 0.32 }, bevel = 0.02, color = palette.wood_light } },
  shape.box { on = { 0.8, 0, 0 }, size = { 0.65, 0.76, 0.85 }, bevel = 0.03, color = palette.machine },
  shape.row { at = { 0.8, 0.4, 0.44 }, count = 3, step = { 0, 0.22, 0 }, shape.box { size = { 0.22, 0.04, 0.05 }, color = palette.brass } },
  shape.row { at = { -1.05, 0, 0 }, count = 2, step = { 0, 0, 0.75 }, shape.box { on = { 0, 0, 0 }, size = { 0.1, 0.76, 0.1 } } },
  shape.group { at = { 0.65, 0.84, -0.15 }, turn = -10,
    shape.box { on = { 0, 0, 0 }, size = { 0.85, 0.52, 0.4 }, bevel = 0.06, color = palette.roof },
    parts.dial { at = { -0.2, 0.28, 0.19 } },
    shape.box { at = { 0.18, 0.33, 0.2 }, size = { 0.32, 0.14, 0.03 }, color = palette.lamplight, material = "glow" },
    parts.buttons { at = { 0.18, 0.14, 0.2 }, count = 2 },
    shape.beam { from = { 0.3, 0.5, 0 }, to = { 0.5, 1.2, -0.05 }, size = 0.02, color = palette.steel },
  },
  shape.box { on = { -0.25, 0.845, 0.12 }, size = { 0.75, 0.01, 0.52 }, turn = 12, color = palette.blue },
  shape.box { on = { -0.5, 0.856, 0.18 }, size = { 0.3, 0.01, 0.4 }, turn = -18, color = palette.white },
  shape.cylinder { at = { 0.25, 0.84, 0.3 }, radius = 0.07, height = 0.14, color = palette.yellow },
  shape.group { at = { -0.9, 0.84, -0.25 }, color = palette.brass,
    shape.lathe { { 0.14, 0 }, { 0.12, 0.04 }, { 0.025, 0.08 }, { 0.025, 0.45 } },
    shape.cylinder { at = { 0, 0.4, 0 }, radius = 0.24, top = 0.11, height = 0.24, color = palette.leaf_light, material = "glow" },
  },
  shape.group { at = { -0.25, 0, 0.85 },
    shape.cylinder { at = { 0, 0.42, 0 }, radius = 0.27, height = 0.1, bevel = 0.03, color = palette.roof },
    shape.radial { count = 3, shape.beam { from = { 0, 0, 0.26 }, to = { 0, 0.44, 0.14 }, size = 0.06, color = palette.wood_dark } },
  },
}
