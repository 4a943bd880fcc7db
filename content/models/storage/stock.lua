-- Wide shelves with a little of everything.

local parts = require "_parts"

local WIDTH, HEIGHT, DEPTH = 2.6, 2.5, 0.7
local LOW, MIDDLE, HIGH = 0.16, 1, 1.75

local log = shape.lathe { { 0.13, 0, palette.bark }, { 0.13, 0.55, palette.wood_light }, { 0, 0.56 },
  sides = 6, turn = { 90, 0, 0 }, color = palette.bark }
local brick = shape.box { on = { 0, 0, 0 }, size = { 0.3, 0.14, 0.4 }, color = palette.roof, jitter = 0.08 }

local function pile(piece, width, height)
  return shape.group { shape.each(3, function(tier)
    return shape.row { at = { 0, height * (tier - 1), 0 }, count = 4 - tier, step = { width, 0, 0 }, piece }
  end) }
end

return shape.model { color = palette.wood, occlusion = 0.6,
  shape.box { on = { 0, 0, 0.03 - DEPTH / 2 }, size = { WIDTH, HEIGHT, 0.06 }, color = palette.wood_light },
  shape.mirror { shape.box { on = { WIDTH / 2, 0, 0 }, size = { 0.12, HEIGHT, DEPTH }, bevel = 0.02 } },
  shape.box { on = { 0, HEIGHT, 0 }, size = { WIDTH + 0.3, 0.14, DEPTH + 0.14 }, bevel = 0.04, color = palette.machine },
  shape.each(3, function(i) return shape.box { on = { 0, ({ LOW, MIDDLE, HIGH })[i] - 0.09, 0 }, size = { WIDTH, 0.09, DEPTH } } end),

  pile(log, 0.27, 0.22) { at = { -0.72, LOW + 0.12, -0.24 } },
  shape.row { at = { 0.6, LOW, 0.04 }, count = 2, step = { 0.58, 0, 0 }, parts.sack() },
  pile(brick, 0.33, 0.145) { at = { 0.68, MIDDLE, 0.06 } },
  shape.of "models/props/crate" { at = { -0.85, MIDDLE, 0.04 }, scale = 0.7 },
  shape.blob { on = { -0.22, MIDDLE, 0.08 }, size = { 0.5, 0.38, 0.46 }, color = palette.orange },
  parts.jars { palette.red, palette.yellow, palette.leaf, palette.purple, palette.orange, palette.red, palette.glass } { at = { 0, HIGH, 0.12 }, scale = 1.15 },
}
