-- What the kiln's upgrade adds: hoops, a cowl, and a boiler at its side.

return shape.model { color = palette.brass,
  shape.ring { at = { 0, 0.92, -0.1 }, radius = 0.93, thickness = 0.08, sides = 12, color = palette.machine },
  shape.ring { at = { 0, 1.42, -0.1 }, radius = 0.65, thickness = 0.08, sides = 12, color = palette.machine },
  shape.ring { at = { 0, 2, -0.35 }, radius = 0.23, thickness = 0.08, sides = 8 },
  shape.lathe { at = { 1.05, 0, 0.6 }, sides = 8, color = palette.machine,
    { 0.3, 0 }, { 0.3, 0.7, palette.brass }, { 0.32, 0.72 }, { 0.32, 0.82, palette.machine }, { 0.24, 1.05 }, { 0, 1.14 },
  },
  shape.tube { { 1.05, 1.1, 0.6 }, { 1.03, 1.5, 0.57 }, { 0.75, 1.55, 0.35 }, { 0.4, 1.35, 0.15 }, radius = 0.06, steps = 2, sides = 6 },
}
