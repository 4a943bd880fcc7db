-- A washing machine that is sinking into the ground.

local parts = require "_parts"

local function disc(radius, depth, color)
  return shape.cylinder { at = { 0, 0.45, 0.38 }, turn = { 90, 0, 0 }, radius = radius, height = depth, sides = 10, color = color }
end

return shape.model { jitter = 0.05,
  parts.mound(1.7),
  shape.group { turn = { -8, 0, 9 },
    shape.box { on = { 0, -0.05, 0 }, size = { 0.85, 1.05, 0.8 }, bevel = 0.07, rough = 0.015, color = { palette.rust, "#D9D2BC", "#EEE9D8" } },
    disc(0.3, 0.07, palette.steel), disc(0.22, 0.08, "#2F4048"),
    shape.box { at = { -0.18, 0.86, 0.4 }, size = { 0.3, 0.09, 0.04 }, color = palette.iron },
    shape.row { at = { 0.2, 0.86, 0.41 }, count = 2, step = { 0.15, 0, 0 }, shape.box { size = 0.08, turn = { 0, 0, 45 }, color = palette.red } },
    shape.box { at = { 0, 1.1, -0.08 }, size = { 0.78, 0.04, 0.7 }, turn = { -20, 8, 0 }, color = "#C9B896" },
  },
  shape.tube { { 0.3, 0.7, -0.4 }, { 0.62, 0.5, -0.4 }, { 0.68, 0.1, 0 }, { 0.6, 0.08, 0.5 }, radius = 0.05, steps = 2, sides = 4, color = palette.iron },
}
