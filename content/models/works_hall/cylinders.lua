-- Gas bottles in a rack against a wall, which they face along +Z.

local parts = require "models/bunker/_parts"
local COLORS = { palette.blue, palette.machine, palette.red, palette.blue }

return shape.model { occlusion = 0.6,
  shape.row { at = { 0, 0, 0.18 }, count = 4, step = { 0.36, 0, 0 }, function(i, roll)
    return shape.lathe { { 0.15, 0 }, { 0.15, 1.15 }, { 0.12, 1.3 }, { 0.05, 1.36, palette.brass }, { 0.05, 1.46 }, { 0.02, 1.48 },
      sides = 8, color = COLORS[i], at = { roll(0.02), 0, roll(0.03) } }
  end },
  shape.row { at = { 0, 0, 0 }, count = 2, step = { 0, 0.6, 0 }, function(i)
    return shape.box { at = { 0, 0.35 + (i - 1) * 0.6, 0.36 }, size = { 1.5, 0.06, 0.04 }, color = parts.dark }
  end },
  shape.mirror { shape.box { on = { 0.76, 0, 0.2 }, size = { 0.06, 1.1, 0.4 }, color = parts.dark } },
}
