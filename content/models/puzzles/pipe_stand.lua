-- What a pipe board stands on: two iron posts on feet, and a pipe that feeds it from the floor.
return shape.model { color = palette.iron,
  shape.mirror {
    shape.box { on = { 0.55, 0, 0 }, size = { 0.1, 1.2, 0.1 }, bevel = 0.02 },
    shape.box { on = { 0.55, 0, 0 }, size = { 0.3, 0.06, 0.4 }, bevel = 0.02, color = palette.stone_dark },
  },
  shape.tube { { -0.9, 0, -0.12 }, { -0.9, 0.9, -0.12 }, radius = 0.07, sides = 8, color = palette.machine },
  shape.cylinder { at = { -0.9, 0.35, -0.12 }, radius = 0.1, height = 0.08, sides = 10, color = palette.brass },
}
