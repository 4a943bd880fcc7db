-- The brook between its quay walls, running along Z. The water is a model of its own.

local parts = require "_parts"

local INNER, DEPTH = 1.6, 1.3

return parts.model {
  shape.box { at = { 0, -DEPTH - 0.1, 0 }, size = { 2 * parts.half, 0.2, 2 * parts.half }, color = palette.stone },
  shape.mirror {
    shape.row { at = { (INNER + parts.half) / 2, 0, 0 }, count = 4, step = { 0, 0, 1 }, function(_, roll)
      return shape.group {
        shape.box { at = { 0, -0.04, 0 }, size = { 0.48, 0.36, 0.97 }, taper = 0.94, color = palette.shade(palette.stone_light, roll(0.92, 1.04)) },
        shape.box { at = { 0, -0.8, 0 }, size = { 0.38, 1.2, 1 }, color = palette.shade(palette.stone, roll(0.85, 1)) },
      }
    end },
  },
}
