local building, parts = require "models/buildings/_parts", require "_parts"

local FRONT = 2.5
local loaf = shape.blob { size = { 0.26, 0.3, 0.62 }, lumps = 0.05, detail = 1, color = { palette.wood, palette.straw } }

return shape.model { occlusion = 0.5,
  parts.house { width = 5.4, length = 2 * FRONT, rise = 2.2, walls = "#FAD2C4", roof = "#8E5A48", shutters = palette.white },
  parts.entrance({ 1.6, 0, FRONT }, palette.roof),
  shape.row { at = { -0.9, 1.4, FRONT }, count = 3, step = { 0.82, 0, 0 }, building.window {} },
  parts.awning { at = { -0.9, 2.5, FRONT }, width = 3, reach = 1, color = palette.red },
  shape.box { at = { -0.9, 0.82, FRONT + 0.2 }, size = { 2.6, 0.1, 0.45 }, color = palette.wood },
  shape.row { at = { -0.9, 0.98, FRONT + 0.26 }, count = 4, step = { 0.6, 0, 0 }, loaf { turn = 60, scale = 0.8 } },
  parts.sign({ 2.55, 2.9, FRONT }, loaf),
  parts.chimney { -1.4, 5.4, -0.6 },
}
