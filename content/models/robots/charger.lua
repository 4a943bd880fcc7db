-- A guard robot's charging post: a squat cabinet on a base plate, with a lit gauge on its face and a
-- cable arm that leans out over the spot in front where the robot stands to charge. It faces +Z.

local PAINT, PAINT_DARK = palette.machine, palette.shade(palette.machine, 0.78)

return shape.model { occlusion = 0.8,
  shape.box { on = { 0, 0, 0 }, size = { 1.1, 0.08, 0.8 }, bevel = 0.02, color = palette.iron },
  shape.box { on = { 0, 0.08, -0.1 }, size = { 0.8, 1.2, 0.5 }, bevel = 0.06, color = PAINT },
  shape.box { on = { 0, 1.28, -0.1 }, size = { 0.9, 0.08, 0.6 }, bevel = 0.03, color = palette.brass },
  -- The face: a dark panel with a bar of lights, and a warning stripe below it.
  shape.box { on = { 0, 0.7, 0.15 }, size = { 0.56, 0.42, 0.03 }, bevel = 0.02, color = "#1F3B44" },
  shape.row { count = 4, step = { 0.11, 0, 0 },
    shape.box { on = { 0, 0.82, 0.17 }, size = { 0.07, 0.18, 0.02 }, material = "glow", color = "#9BF2E4" } },
  shape.box { on = { 0, 0.3, 0.16 }, size = { 0.62, 0.1, 0.02 }, color = palette.brass },
  -- The cable arm and its plug, over where the robot stands.
  shape.tube { { 0.3, 1.2, 0 }, { 0.35, 1.55, 0.2 }, { 0.3, 1.6, 0.55 }, { 0.22, 1.45, 0.7 }, radius = 0.04, steps = 3, sides = 6, color = palette.black },
  shape.cylinder { at = { 0.22, 1.32, 0.7 }, radius = 0.06, height = 0.14, sides = 8, color = PAINT_DARK },
}
