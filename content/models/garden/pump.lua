-- A hand pump over a tub.
local PAINT, DARK = palette.machine, palette.shade(palette.machine, 0.7)

return shape.model {
  shape.cylinder { at = { 0, -0.05, -0.25 }, radius = 0.44, top = 0.38, height = 0.3, bevel = 0.04, sides = 7, rough = 0.02, color = palette.stone },
  shape.lathe { { 0.22, 0.25 }, { 0.2, 0.33 }, { 0.11, 0.42 }, { 0.11, 0.85, palette.brass }, { 0.17, 0.88, palette.brass }, { 0.17, 0.94 },
    { 0.155, 1.36, palette.brass }, { 0.19, 1.38, palette.brass }, { 0.19, 1.44 }, { 0.06, 1.56 }, at = { 0, 0, -0.25 }, sides = 8, color = PAINT },
  shape.ball { at = { 0, 1.6, -0.25 }, size = 0.13, sides = 6, color = palette.brass },
  shape.tube { { 0, 1.15, -0.15 }, { 0, 1.17, 0.15 }, { 0, 1.1, 0.32 }, { 0, 0.95, 0.36 }, radius = 0.06, steps = 2, sides = 6, color = PAINT },
  shape.tube { { 0.1, 1.45, -0.25 }, { 0.32, 1.5, -0.25 }, { 0.46, 1.2, -0.25 }, { 0.6, 0.85, -0.25 }, radius = 0.035, steps = 2, sides = 5, color = DARK },
  shape.ball { at = { 0.61, 0.82, -0.25 }, size = 0.15, sides = 6, color = palette.roof },
  shape.group { at = { 0, 0, 0.45 },
    shape.lathe { { 0.33, 0 }, { 0.35, 0.1, palette.iron }, { 0.36, 0.16 }, { 0.39, 0.32, palette.iron }, { 0.4, 0.38 },
      { 0.41, 0.46, palette.wood_light }, { 0.35, 0.46 }, { 0.34, 0.3 }, sides = 10, color = palette.wood, jitter = 0.06 },
    shape.cylinder { at = { 0, 0.3, 0 }, radius = 0.35, height = 0.09, sides = 10, color = palette.water },
  },
}
