-- A round storage tank, 5 across and 7 high, on a concrete footing, with a ladder up its front (+Z)
-- and a rail round its top.

local parts = require "_parts"

local RADIUS, HEIGHT = 2.5, 6

return shape.model { occlusion = 0.5,
  shape.cylinder { on = { 0, 0, 0 }, radius = RADIUS + 0.4, height = 0.4, sides = 12, color = parts.concrete },
  shape.lathe { sides = 14, color = palette.steel,
    { RADIUS, 0.4 }, { RADIUS, HEIGHT * 0.35, palette.shade(palette.steel, 0.92) }, { RADIUS, HEIGHT * 0.7, palette.steel },
    { RADIUS, HEIGHT }, { RADIUS * 0.45, HEIGHT + 1 }, { 0.3, HEIGHT + 1.05 } },
  shape.each(2, function(i)
    return shape.ring { at = { 0, HEIGHT * i / 3, 0 }, radius = RADIUS + 0.03, thickness = 0.12, sides = 14, color = palette.shade(palette.steel, 0.75) }
  end),
  shape.box { at = { 0, HEIGHT * 0.5, RADIUS }, size = { 1.6, 1.2, 0.1 }, color = palette.machine },
  shape.group { at = { 1.2, 0, RADIUS + 0.2 }, color = palette.iron,
    shape.mirror { shape.box { on = { 0.25, 0.4, 0 }, size = { 0.07, HEIGHT + 0.6, 0.07 } } },
    shape.row { count = 12, step = { 0, 0.5, 0 }, at = { 0, 3.5, 0 }, shape.box { size = { 0.5, 0.05, 0.05 } } },
  },
  -- Where it once fed the hall, and leaks.
  shape.tube { { -RADIUS + 0.2, 0.8, 0 }, { -RADIUS - 0.8, 0.8, 0 }, { -RADIUS - 1.4, 0.3, 0 }, radius = 0.22, steps = 2, sides = 6,
    color = palette.rust },
}
