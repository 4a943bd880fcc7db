-- A brick dome on a stone plinth. Its mouth is at 0, 0.7, 0.95, and its chimney ends at 0, 2.5, -0.35.

local PLINTH = 0.4
local BRICK, PALE_BRICK = palette.roof, palette.mix(palette.roof, palette.orange, 0.45)
local box, cylinder = shape.box, shape.cylinder

local dome = shape.lathe { at = { 0, PLINTH, -0.1 }, sides = 12, smooth = 0.3, jitter = 0.08, color = BRICK,
  { 0.92, 0 }, { 0.95, 0.26, PALE_BRICK }, { 0.92, 0.52, BRICK }, { 0.82, 0.78, PALE_BRICK }, { 0.64, 1.02, BRICK },
  { 0.38, 1.2, PALE_BRICK }, { 0, 1.28 },
}

local ARCH_STONES = 7
local arch = shape.group { at = { 0, PLINTH + 0.24, 0.72 },
  shape.each(ARCH_STONES, function(i)
    local degrees = -90 + 180 * (i - 1) / (ARCH_STONES - 1)
    local angle = math.rad(degrees)
    return box { at = { 0.43 * math.sin(angle), 0.43 * math.cos(angle), 0 }, turn = { 0, 0, -degrees },
      size = { 0.24, 0.2, 0.56 }, color = palette.stone_light, jitter = 0.07 }
  end),
  shape.mirror { box { on = { 0.43, -0.24, 0 }, size = { 0.22, 0.14, 0.58 }, color = palette.stone_light } },
  box { on = { 0, -0.24, 0 }, size = { 0.7, 0.6, 0.3 }, color = palette.black },
}

local function log(x, y)
  return cylinder { at = { x, y, -0.35 }, turn = { 90, 0, 0 }, radius = 0.1, height = 0.7, sides = 6, color = palette.bark }
end

return shape.model {
  cylinder { radius = 1.18, top = 1.1, height = PLINTH, sides = 10, bevel = 0.05, color = palette.stone, jitter = 0.07 },
  dome, arch,
  shape.lathe { at = { 0, 1.45, -0.35 }, sides = 8, smooth = 0, color = palette.stone_light,
    { 0.27, 0 }, { 0.2, 0.85, palette.stone_dark }, { 0.28, 0.87 }, { 0.28, 1.03 }, { 0.17, 1.03, palette.black }, { 0, 0.95 },
  },
  shape.group { at = { -1.08, 0.1, 0.85 }, turn = -40, log(-0.11, 0), log(0.11, 0), log(0, 0.18) },
}
