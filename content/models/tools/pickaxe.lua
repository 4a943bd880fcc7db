local parts = require "_parts"

return parts.tool {
  parts.handle(0.57),
  shape.tube { { 0, 0.42, -0.25, 0.004 }, { 0, 0.49, -0.13, 0.028 }, { 0, 0.51, 0, 0.038 }, { 0, 0.49, 0.14, 0.028 },
    { 0, 0.41, 0.28, 0.003 }, sides = 4, steps = 2, color = palette.steel },
  shape.box { at = { 0, 0.51, 0 }, size = { 0.075, 0.1, 0.085 }, bevel = 0.014, color = palette.machine },
}
