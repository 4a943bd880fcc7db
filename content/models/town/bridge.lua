-- A humped bridge that carries a road 3.4 wide along X, over the brook.

local SPAN, HUMP, STEPS, OVERLAP = 3.6, 0.6, 8, 0.02

local function deck(x) return HUMP * math.cos(x / SPAN * math.pi / 2) ^ 2 end
local function at_step(i) return SPAN * (2 * i / STEPS - 1) end

local side = { depth = 0.4, color = { palette.stone, palette.stone_light } }
for i = 0, STEPS do side[#side + 1] = { at_step(i), deck(at_step(i)) + 0.55 } end
for _, point in ipairs { { SPAN, -1.3 }, { 1.5, -1.3 }, { 1.4, -0.4 }, { 0.8, 0.1 }, { 0, 0.28 }, { -0.8, 0.1 }, { -1.4, -0.4 }, { -1.5, -1.3 }, { -SPAN, -1.3 } } do
  side[#side + 1] = point
end

local function along(lift, size, color, seed)
  return shape.each(STEPS, function(i, roll)
    local from, to = at_step(i - 1) - OVERLAP, at_step(i) + OVERLAP
    return shape.beam { from = { from, deck(from) + lift, 0 }, to = { to, deck(to) + lift, 0 }, size = size, color = palette.shade(color, roll(0.9, 1.06)) }
  end, seed)
end

return shape.model { occlusion = 0.4, floor = false,
  shape.row { count = 5, step = { 0, 0, 0.72 }, function(row) return shape.group { along(-0.08, { 0.72, 0.2 }, "#CFB794", row) } end },
  shape.row { count = 2, step = { 0, 0, 3.8 },
    shape.extrusion(side),
    shape.group { along(0.6, { 0.52, 0.14 }, "#DACBB0") },
    shape.mirror { shape.box { on = { SPAN, 0, 0 }, size = { 0.6, 0.95, 0.6 }, bevel = 0.08, color = palette.stone_light } },
  },
}
