-- A timbered cottage with a low wing. Smoke belongs at the joint "ChimneyTop".

local parts = require "_parts"

local WIDTH, LENGTH, HEIGHT, RISE = 4.2, 4, 2.7, 2.1
local FRONT = LENGTH / 2

local gable = shape.group { at = { 0, HEIGHT, FRONT }, color = palette.wood_dark,
  shape.box { at = { 0, 1.3, 0 }, size = { 1.6, 0.14, 0.12 } },
  shape.box { on = { 0, 1.3, 0 }, size = { 0.14, 0.7, 0.11 } },
  shape.mirror {
    shape.box { on = { 0.62, 0, 0 }, size = { 0.14, 1.3, 0.11 } },
    shape.beam { from = { 1.35, 0, 0 }, to = { 0.62, 0.8, 0 }, size = { 0.1, 0.13 } },
  },
  parts.window { at = { 0, 0.66, 0 }, scale = 0.8 },
}

local chimney = shape.group { at = { -1.15, 3.3, 0.3 }, color = { palette.stone, palette.stone_light },
  shape.box { on = { 0, 0, 0 }, size = { 0.85, 2.1, 0.85 }, taper = 0.8, bevel = 0.06, rough = 0.015 },
  shape.box { on = { 0, 2.05, 0 }, size = { 0.9, 0.2, 0.9 }, bevel = 0.05, color = palette.stone },
  shape.cylinder { at = { 0, 2.25, 0 }, radius = 0.22, top = 0.18, height = 0.3, sides = 6, color = palette.roof },
  shape.joint "ChimneyTop" { at = { 0, 2.6, 0 } },
}

local wing = shape.group { at = { -3.05, 0, -0.35 },
  parts.walls { width = 3, length = 2.6, height = 2.1, rise = 1.3, turn = 90 },
  parts.roof { at = { 0, 2.1, 0 }, width = 3, length = 2.6, rise = 1.3, eaves = 0.3, turn = 90 },
  parts.window { at = { -0.15, 1.25, 1.5 }, scale = 0.9, shutters = palette.machine },
  parts.window { at = { -1.3, 1.3, 0 }, turn = -90 },
}

return shape.model { occlusion = 0.6,
  parts.walls { width = WIDTH, length = LENGTH, height = HEIGHT, rise = RISE },
  parts.roof { at = { 0, HEIGHT, 0 }, width = WIDTH, length = LENGTH, rise = RISE },
  gable,
  chimney,
  wing,

  parts.door { at = { -0.95, 0.3, FRONT } },
  shape.box { on = { -0.95, -0.2, FRONT + 0.4 }, size = { 1.6, 0.5, 0.7 }, bevel = 0.06, color = palette.stone_light },
  shape.box { on = { -0.95, -0.2, FRONT + 0.9 }, size = { 1.3, 0.34, 0.6 }, bevel = 0.06, turn = 4, color = palette.stone_light },

  parts.window { at = { 0.9, 1.6, FRONT }, shutters = palette.machine },
  parts.flower_box { at = { 0.9, 0.98, FRONT } },
  parts.window { at = { WIDTH / 2, 1.5, 0 }, turn = 90, shutters = palette.machine },
  parts.window { at = { 0, 1.6, -FRONT }, turn = 180, shutters = palette.machine },
  parts.window { at = { 0, HEIGHT + 0.7, -FRONT }, turn = 180, scale = 0.7 },
}
