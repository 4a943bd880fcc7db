-- A gantry crane over the loading yard: two A-frame legs 14 apart along X on rails, a girder
-- between them 8 up, and a trolley with its hook. It faces +Z.

local SPAN, HEIGHT, REACH = 14, 8, 4.4
local STEEL, STRIPE = palette.machine, palette.brass

local function leg(x)
  return shape.group { at = { x, 0, 0 }, color = STEEL,
    shape.box { on = { 0, 0, 0 }, size = { 0.7, 0.5, REACH + 0.6 }, bevel = 0.05, color = palette.iron },
    shape.beam { from = { 0, 0.4, REACH / 2 - 0.2 }, to = { 0, HEIGHT, 0.35 }, size = { 0.36, 0.36 } },
    shape.beam { from = { 0, 0.4, -REACH / 2 + 0.2 }, to = { 0, HEIGHT, -0.35 }, size = { 0.36, 0.36 } },
    shape.box { at = { 0, HEIGHT * 0.45, 0 }, size = { 0.22, 0.22, REACH * 0.62 } },
    shape.beam { from = { 0, HEIGHT * 0.45, REACH * 0.3 }, to = { 0, HEIGHT * 0.85, -REACH * 0.1 }, size = { 0.14, 0.14 } },
  }
end

local girder = shape.group { at = { 0, HEIGHT, 0 },
  shape.box { on = { 0, 0, 0 }, size = { SPAN + 1.2, 0.9, 1.1 }, bevel = 0.05, color = STEEL },
  shape.row { count = 8, step = { 1.8, 0, 0 }, at = { 0, 0.45, 0.57 },
    function(i) return shape.box { size = { 0.9, 0.9, 0.04 }, color = i % 2 == 0 and STRIPE or palette.black } end },
  shape.box { on = { 0, 0.9, 0 }, size = { SPAN + 1.4, 0.12, 1.3 }, color = palette.iron },
}

local trolley = shape.group { at = { 2.2, HEIGHT, 0 },
  shape.box { on = { 0, -0.7, 0 }, size = { 1.5, 0.7, 1.6 }, bevel = 0.06, color = STRIPE },
  shape.cylinder { at = { 0, -3.6, 0 }, radius = 0.03, height = 2.9, sides = 4, color = palette.iron },
  shape.box { at = { 0, -3.8, 0 }, size = { 0.5, 0.35, 0.3 }, bevel = 0.04, color = palette.red },
  shape.tube { { 0, -4, 0 }, { 0, -4.4, 0 }, { 0.22, -4.6, 0 }, { 0.3, -4.35, 0 }, radius = 0.06, steps = 2, sides = 5, color = palette.iron },
}

return shape.model { occlusion = 0.5, jitter = 0.03,
  leg(-SPAN / 2), leg(SPAN / 2), girder, trolley,
  shape.box { at = { -SPAN / 2 + 0.1, HEIGHT * 0.55, 0.5 }, size = { 0.9, 1, 0.9 }, bevel = 0.06, color = STRIPE },
}
