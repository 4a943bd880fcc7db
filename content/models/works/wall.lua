-- A stretch of the yard's brick wall, 4 long along +X from the origin and 2.6 high, with a pier at
-- its start and a coping of stone.

local parts = require "_parts"

return shape.model { occlusion = 0.5, jitter = 0.05,
  shape.box { on = { 2, 0, 0 }, size = { 4, 2.4, 0.45 }, color = parts.brick, rough = 0.01 },
  shape.box { on = { 2, 0, 0 }, size = { 4.02, 0.5, 0.55 }, color = parts.brick_dark },
  shape.box { on = { 2, 2.4, 0 }, size = { 4.05, 0.16, 0.6 }, color = palette.stone_light },
  shape.box { on = { 0, 0, 0 }, size = { 0.75, 2.9, 0.75 }, bevel = 0.04, color = parts.brick_light },
  shape.box { on = { 0, 2.9, 0 }, size = { 0.9, 0.2, 0.9 }, bevel = 0.04, color = palette.stone_light },
  shape.box { on = { 2, 1.3, 0.23 }, size = { 4, 0.08, 0.02 }, color = parts.brick_dark },
}
