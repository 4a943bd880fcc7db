local parts = require "_parts"
local shelves = parts.LOCKER_SHELVES

return shape.model { floor = false, occlusion = 0.3,
  parts.crystals() { at = { 0, shelves[2], 0.1 }, scale = 1.4 },
  shape.group { at = { 0, shelves[3] + 0.05, 0.08 },
    shape.box { size = { 0.6, 0.1, 0.4 }, bevel = 0.04, color = palette.blue },
    shape.box { at = { 0, 0.1, 0 }, size = { 0.54, 0.1, 0.38 }, bevel = 0.04, turn = 6, color = palette.blue },
  },
}
