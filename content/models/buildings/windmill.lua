-- A tower mill. Its clip "Turn" takes the sails once round.

local parts = require "_parts"

local sail = shape.group {
  shape.box { at = { 0, 0, 2.1 }, size = { 0.16, 0.16, 4.2 }, color = palette.wood_dark },
  shape.box { at = { 0.55, 0, 2.6 }, size = { 1, 0.05, 3 }, color = palette.white },
  shape.row { at = { 0.52, 0.04, 2.6 }, count = 4, step = { 0, 0, 0.98 },
    shape.box { size = { 1.1, 0.07, 0.08 }, color = palette.wood },
  },
}

return shape.model { occlusion = 0.5,
  shape.lathe { { 2.2, -1, palette.stone }, { 2.1, 0.8, palette.stone }, { 1.95, 0.85 }, { 1.7, 3.2, palette.wood_dark },
    { 1.68, 3.45 }, { 1.35, 6 }, color = palette.plaster },
  shape.lathe { { 1.8, 5.8 }, { 1.75, 6 }, { 1.15, 7.2 }, { 0, 8.2 }, color = palette.roof, jitter = 0.06 },
  parts.door { at = { 0, 0.1, 1.9 } },
  parts.window { at = { 0, 4.2, 1.46 }, turn = { -7, 0, 0 }, scale = 0.8 },
  shape.joint "Sails" { at = { 0, 6.2, 2 },
    shape.group { turn = { 90, 0, 0 },
      shape.cylinder { at = { 0, -0.8, 0 }, radius = 0.28, height = 1.05, color = palette.wood_dark },
      shape.radial { count = 4, turn = 25, sail },
    },
  },
  clips = {
    Turn = { length = 16, loop = true, linear = true, { 0, Sails = { 0, 0, 0 } }, { 16, Sails = { 0, 0, 360 } } },
  },
}
