local parts = require "_parts"
local shelves = parts.LOCKER_SHELVES

local tin = shape.lathe { { 0.12, 0 }, { 0.12, 0.04, palette.orange }, { 0.12, 0.2 }, { 0.12, 0.24 }, sides = 8, color = palette.steel }

return shape.model { floor = false, occlusion = 0.3,
  shape.each(3, function(tier)
    return shape.row { at = { 0, shelves[2] + 0.24 * (tier - 1), 0.12 }, count = 4 - tier, step = { 0.27, 0, 0 }, tin }
  end),
  parts.jars { palette.red, palette.yellow } { at = { 0, shelves[3], 0.12 } },
  parts.sack() { at = { 0, shelves[1], 0.04 }, scale = 0.85 },
}
