-- Things set down on a cloth.

local parts = require "_parts"

return shape.model { jitter = 0.05,
  shape.box { on = { 0, -0.02, 0 }, size = { 1.05, 0.07, 0.9 }, rough = 0.02, bevel = 0.02, color = palette.roof },
  parts.sack(palette.rope) { at = { -0.18, 0.04, 0.02 }, scale = 0.85 },
  shape.group { at = { 0.26, 0.05, -0.05 }, turn = 20,
    shape.box { on = { 0, 0, 0 }, size = { 0.36, 0.28, 0.42 }, bevel = 0.03, color = palette.wood_light },
    shape.box { on = { 0, 0, 0 }, size = { 0.05, 0.29, 0.43 }, color = palette.wood_dark },
  },
}
