-- The rails that the gantry crane runs on: two, 14 apart along Z, each 14 long along X on a bed of
-- concrete, with a striped stop at either end.

local parts = require "_parts"

local LENGTH, APART = 14, 14

local stop = shape.group {
  shape.box { on = { 0, 0, 0 }, size = { 0.4, 0.5, 0.7 }, bevel = 0.04, color = palette.brass },
  shape.box { on = { 0, 0.2, 0 }, size = { 0.42, 0.12, 0.72 }, color = palette.black },
}

local rail = shape.group {
  shape.box { on = { 0, 0, 0 }, size = { LENGTH + 0.6, 0.06, 0.8 }, color = parts.concrete },
  shape.box { on = { 0, 0.06, 0 }, size = { LENGTH, 0.1, 0.16 }, color = palette.iron },
  shape.box { on = { 0, 0.16, 0 }, size = { LENGTH, 0.05, 0.22 }, color = palette.steel },
  shape.mirror { stop { at = { LENGTH / 2, 0.06, 0 } } },
}

return shape.model { occlusion = 0.3, shadows = false,
  rail { at = { 0, 0, APART / 2 } }, rail { at = { 0, 0, -APART / 2 } },
}
