-- A house with a low wing on its right, 8.6 wide in all.

local building, parts = require "models/buildings/_parts", require "_parts"

local FRONT = 2.6
local mug = shape.group {
  shape.cylinder { at = { 0, -0.24, 0 }, radius = 0.17, height = 0.38, sides = 6, color = palette.brass },
  shape.blob { at = { 0, 0.17, 0 }, size = { 0.4, 0.2, 0.42 }, detail = 1, color = palette.white },
}

return shape.model { occlusion = 0.5,
  shape.group { at = { -1.7, 0, 0 },
    parts.house { width = 5.2, length = 2 * FRONT, rise = 2.5, walls = palette.plaster, roof = parts.moss, shutters = palette.orange },
    parts.entrance({ 0, 0, FRONT }, palette.orange),
    shape.mirror { building.window { at = { 1.6, 1.5, FRONT } }, building.flower_box { at = { 1.15, 3.1, FRONT } } },
    parts.sign({ -2.45, 2.9, FRONT }, mug),
    parts.chimney { -1.3, 5.6, -0.8 },
  },
  shape.group { at = { 2.6, 0, -0.3 },
    building.walls { width = 4, length = 3.4, height = 2.6, rise = 1.5, turn = 90 },
    building.roof { at = { 0, 2.6, 0 }, width = 4, length = 3.4, rise = 1.5, turn = 90, color = parts.moss, tile = 1.25 },
    building.window { at = { 0, 1.45, 2 }, shutters = palette.orange },
    building.window { at = { 1.7, 1.45, 0 }, turn = 90 },
  },
}
