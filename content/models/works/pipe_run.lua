-- Pipes that leave the hall's east wall at x = 0 and run out along +X on trestles, then down into the
-- ground, as they once did to the river.

local parts = require "_parts"

local function trestle(x)
  return shape.group { at = { x, 0, 0 }, color = palette.iron,
    shape.mirror { shape.beam { from = { 0, 0, 1.1 }, to = { 0, 4.6, 0.4 }, size = { 0.22, 0.22 } } },
    shape.box { at = { 0, 4.6, 0 }, size = { 0.3, 0.25, 2 }, color = palette.iron },
    shape.box { at = { 0, 2.4, 0 }, size = { 0.16, 0.16, 1.8 } },
  }
end

return shape.model { occlusion = 0.5,
  trestle(2.5), trestle(7), trestle(11.5),
  parts.pipe({ { -0.5, 4.95, 0.45 }, { 12.5, 4.95, 0.45 }, { 14, 4.2, 0.45 }, { 14.2, -0.3, 0.45 } }, 0.3, palette.rust),
  parts.pipe({ { -0.5, 4.9, -0.45 }, { 9.5, 4.9, -0.45 }, { 10.5, 4.2, -0.45 }, { 10.6, -0.3, -0.45 } }, 0.22, palette.machine),
  shape.cylinder { at = { 5, 5.1, 0.45 }, turn = { 0, 0, 90 }, radius = 0.42, height = 0.3, sides = 8, color = palette.brass },
  shape.cylinder { at = { 14.2, 0, 0.45 }, radius = 0.55, height = 0.3, sides = 8, color = parts.concrete },
  shape.cylinder { at = { 10.6, 0, -0.45 }, radius = 0.45, height = 0.3, sides = 8, color = parts.concrete },
}
