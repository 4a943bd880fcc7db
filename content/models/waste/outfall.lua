-- A drain that comes out of a bank and pours towards +Z. The origin is on the water, under its mouth.

local parts = require "_parts"

return shape.model { floor = false, jitter = 0.07,
  shape.tube { { 0, 0, -4.2 }, { 0, 1.2, -3.7 }, { 0, 1.35, -2.9 }, { 0, 1.3, -0.5 }, radius = 0.42, sides = 8, color = palette.rust },
  shape.row { at = { 0, 1.31, -1.5 }, count = 2, step = { 0, 0, 1.8 },
    shape.cylinder { turn = { 90, 0, 0 }, radius = 0.54, height = 0.2, sides = 8, color = palette.iron },
  },
  shape.mirror { shape.beam { from = { 0.7, -0.5, -1.6 }, to = { 0.3, 1.1, -1.6 }, size = 0.16, color = palette.iron } },
  shape.group { color = { "#7C8A2C", parts.ooze }, smooth = true, material = "glow",
    shape.tube { { 0, 1.2, -0.5, 0.28 }, { 0, 1.05, -0.15, 0.22 }, { 0, 0.5, 0.02, 0.15 }, { 0, 0.12, 0.05, 0.2 }, { 0, 0, 0.05, 0.6 }, sides = 6 },
  },
  parts.stain { at = { 0, 0.02, 0.4 }, radius = 1.3, color = "#87943A" },
}
