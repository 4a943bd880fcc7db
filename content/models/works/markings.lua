-- Yellow stripes painted on the paving, a box 7 wide and 3 deep that is kept clear, as before a gate.

local WIDTH, DEPTH, LINE = 7, 3, 0.18
local PAINT = "#E8B43C"

return shape.model { occlusion = 0, shadows = false, jitter = 0,
  shape.mirror { shape.box { on = { WIDTH / 2, 0, 0 }, size = { LINE, 0.02, DEPTH }, color = PAINT } },
  shape.row { count = 2, step = { 0, 0, DEPTH }, shape.box { on = { 0, 0, 0 }, size = { WIDTH, 0.02, LINE }, color = PAINT } },
  shape.row { count = 6, step = { 1.05, 0, 0 },
    shape.beam { from = { -0.6, 0.012, -DEPTH / 2 + 0.15 }, to = { 0.6, 0.012, DEPTH / 2 - 0.15 }, size = { LINE, 0.02 }, color = PAINT } },
}
