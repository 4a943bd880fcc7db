-- The eco beacon. Its "Lights" show once it runs, and its "Rotor" turns.

local ball = { 0, 1.05, 0 }

local function lamps(color, size)
  return {
    shape.ball { at = { 0, 2.05, 0 }, size = 0.26 * size, sides = 8, color = color },
    shape.radial { at = ball, count = 3, shape.ball { at = { 0, 0.17, 0.41 }, size = { 0.24 * size, 0.24 * size, 0.14 * size }, sides = 6, color = color } },
  }
end

return shape.model {
  shape.radial { count = 3, turn = 60,
    shape.tube { { 0, 0.85, 0.25 }, { 0, 0.55, 0.5 }, { 0, 0, 0.58 }, radius = 0.055, sides = 5, color = palette.steel },
    shape.cylinder { at = { 0, -0.03, 0.58 }, radius = 0.15, top = 0.09, height = 0.13, sides = 6, color = palette.iron },
  },
  shape.ball { at = ball, size = 0.95, sides = 12, color = { "#2F7773", "#62BDB5" } },
  shape.cylinder { at = { 0, 0.9, 0 }, radius = 0.54, height = 0.16, bevel = 0.04, sides = 12, color = palette.brass },
  shape.lathe { { 0.17, 1.46, palette.brass }, { 0.12, 1.58 }, { 0.04, 1.6 }, { 0.035, 1.98 }, sides = 6, color = palette.steel },
  lamps("#55656A", 1),
  shape.joint "Lights" { material = "glow", lamps("#B6FF8A", 1.12) },
  shape.joint "Rotor" { at = { 0, 1.72, 0 },
    shape.radial { count = 3, shape.leaf { to = { 0, 0.06, 0.62 }, width = 0.28, color = palette.leaf_light } },
  },
}
