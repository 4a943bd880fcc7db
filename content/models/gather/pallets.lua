local parts = require "_parts"

local GREYED = { "#8A6A48", "#B09470" }

local pallet = shape.group {
  shape.row { count = 4, step = { 0.27, 0, 0 }, function(_, roll)
    return shape.box { at = { 0, 0.13, roll(0.08) }, size = { 0.2, 0.04, roll(0.8, 1.1) }, turn = roll(5) }
  end },
  shape.row { count = 2, step = { 0, 0, 0.65 }, shape.box { at = { 0, 0.06, 0 }, size = { 1.05, 0.11, 0.12 } } },
}

return shape.model { color = GREYED, jitter = 0.1,
  parts.mound(1.7),
  pallet { at = { 0, 0.04, 0 } },
  pallet { at = { 0.05, 0.2, 0 }, turn = { 0, 28, 4 } },
  pallet { at = { -0.05, 0.55, -0.25 }, turn = { -48, -12, 0 } },
  shape.beam { from = { 0.7, 0, 0.5 }, to = { 0.1, 0.85, 0 }, size = { 0.16, 0.04 }, color = "#5C8FB0" },
}
