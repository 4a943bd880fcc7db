-- Its clip "Flutter" takes it once round the origin.

local SECONDS, BEATS = 8, 32

local flutter = { length = SECONDS, loop = true, linear = true }
for pose = 0, 2 * BEATS do
  local share, lift = pose / (2 * BEATS), pose % 2 == 0 and 15 or 70
  table.insert(flutter, { share * SECONDS,
    Orbit = { turn = -360 * share, move = { 0, 0.18 * math.sin(6 * math.pi * share), 0 } },
    WingRight = { 0, 0, lift },
    WingLeft = { 0, 0, -lift },
  })
end

return shape.model { occlusion = 0, shadows = false,
  shape.joint "Orbit" {
    shape.mirror { at = { 0.7, 0, 0 }, turn = { -25, 0, 0 },
      shape.joint "WingRight" {
        shape.faces { twoSided = true, material = "glow", faces = { { 1, 2, 3, 4 }, { 1, 4, 5, 6 } },
          points = { { 0, 0, 0 }, { 0.08, 0, 0.13 }, { 0.18, 0, 0.12 }, { 0.13, 0, -0.01 }, { 0.13, 0, -0.1 }, { 0.05, 0, -0.12 } },
          colors = { palette.orange, palette.yellow, palette.white, palette.yellow, palette.white, palette.yellow } },
      },
    },
  },
  clips = { Flutter = flutter },
}
