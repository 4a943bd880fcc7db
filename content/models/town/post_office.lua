-- The post office: a dwelling in the blue and white of the post, with a letter on its sign.

local building, parts = require "models/buildings/_parts", require "_parts"

local FRONT, BLUE = 2.5, "#3F6FB5"

local letter = shape.group { turn = { 0, 90, 0 },
  shape.box { size = { 0.5, 0.34, 0.05 }, bevel = 0.015, color = palette.white },
  shape.extrusion { { -0.24, 0.16 }, { 0.24, 0.16 }, { 0, -0.02 }, at = { 0, 0, 0.03 }, depth = 0.02, color = palette.red },
}

return shape.model { occlusion = 0.5,
  parts.house { width = 4.8, length = 2 * FRONT, rise = 2.3, walls = "#EAF1FA", roof = palette.roof, shutters = BLUE },
  parts.entrance({ -1.1, 0, FRONT }, BLUE),
  building.window { at = { 1.05, 1.5, FRONT }, shutters = BLUE },
  parts.awning { at = { 1.05, 2.45, FRONT }, width = 1.6, reach = 0.7, color = BLUE },
  shape.box { at = { 1.05, 0.85, FRONT + 0.12 }, size = { 1.3, 0.08, 0.3 }, color = palette.wood },
  shape.row { at = { 1.05, 0.93, FRONT + 0.14 }, count = 3, step = { 0.36, 0, 0 },
    shape.box { size = { 0.26, 0.06, 0.2 }, turn = 12, color = palette.straw } },
  parts.sign({ 2.45, 2.9, FRONT }, letter),
  parts.chimney { 1.2, 5.5, -0.8 },
}
