-- A tall round chimney of brick, 22 high. Smoke belongs at the joint "Flue".

local parts = require "_parts"

local HEIGHT = 22

return shape.model { occlusion = 0.4, color = parts.brick,
  shape.box { on = { 0, 0, 0 }, size = { 3.6, 2.4, 3.6 }, bevel = 0.1, color = parts.brick_dark },
  shape.box { on = { 0, 2.4, 0 }, size = { 3.8, 0.3, 3.8 }, bevel = 0.05, color = palette.stone_light },
  shape.lathe { sides = 10,
    { 1.45, 2.6 }, { 1.2, HEIGHT - 5, parts.brick_light }, { 1.2, HEIGHT - 4.6, parts.brick }, { 1.12, HEIGHT - 2.2, palette.stone_light },
    { 1.2, HEIGHT - 1.8, parts.brick_dark }, { 1.1, HEIGHT - 0.5, palette.stone_light }, { 1.35, HEIGHT - 0.3 }, { 1.35, HEIGHT }, { 0.95, HEIGHT },
  },
  shape.each(3, function(i)
    local y = 2 + 4 * i
    return shape.ring { at = { 0, y, 0 }, radius = 1.48 - 0.25 * (y - 2.6) / 14.4, thickness = 0.14, sides = 10, color = palette.iron }
  end),
  shape.joint "Flue" { at = { 0, HEIGHT, 0 } },
}
