-- Floats with its origin on the water. Its clip "Paddle" bobs it and has it look about.

return shape.model { floor = false, occlusion = 0.4, color = palette.white,
  shape.joint "Trunk" {
    shape.tube { { 0, 0.08, 0.3, 0 }, { 0, 0.07, 0.2, 0.16 }, { 0, 0.06, 0, 0.2 }, { 0, 0.12, -0.2, 0.13 }, { 0, 0.28, -0.38, 0 }, sides = 7, smooth = 0.7 },
    shape.mirror { shape.blob { at = { 0.15, 0.14, -0.04 }, size = { 0.12, 0.18, 0.38 }, detail = 1, turn = { 12, 0, 0 }, smooth = 0.6 } },
    shape.joint "Head" { at = { 0, 0.16, 0.17 },
      shape.cylinder { radius = 0.08, top = 0.065, height = 0.2, sides = 6, smooth = 0.7 },
      shape.ball { at = { 0, 0.23, 0.03 }, size = 0.23, sides = 8 },
      shape.box { at = { 0, 0.2, 0.18 }, size = { 0.1, 0.04, 0.14 }, color = palette.orange },
      shape.mirror { shape.box { at = { 0.085, 0.26, 0.08 }, size = 0.03, color = palette.black } },
    },
  },
  clips = {
    Paddle = { length = 6, loop = true,
      { 0, Trunk = { move = { 0, 0, 0 }, turn = { 2, -12, 0 } }, Head = { 0, 0, 0 } },
      { 1.5, Trunk = { move = { 0, -0.02, 0.1 } }, Head = { 0, 40, 0 } },
      { 3, Trunk = { move = { 0.08, 0.01, 0.18 }, turn = { -3, 14, 0 } }, Head = { 0, -25, 0 } },
      { 4.5, Trunk = { move = { 0.05, -0.02, 0.08 } }, Head = { 35, 0, 0 } },
    },
  },
}
