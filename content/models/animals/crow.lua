-- Its clip "Circle" takes it once round the origin, on a ring 5 in radius.

local SECONDS, BEATS = 12, 14

local circle = { length = SECONDS, loop = true, linear = true }
for pose = 0, 2 * BEATS do
  local share, lift = pose / (2 * BEATS), pose % 2 == 0 and -15 or 30
  table.insert(circle, { share * SECONDS,
    Orbit = { turn = -360 * share },
    WingRight = { 0, 0, lift },
    WingLeft = { 0, 0, -lift },
  })
end

return shape.model { occlusion = 0, shadows = false, color = palette.black,
  shape.joint "Orbit" {
    shape.group { at = { 5, 0, 0 }, turn = { 0, 0, 15 },
      shape.tube { { 0, 0, 0.42, 0 }, { 0, 0.02, 0.25, 0.08 }, { 0, 0, 0, 0.11 }, { 0, 0, -0.25, 0.04 }, { 0, 0, -0.45, 0.09 }, sides = 4 },
      shape.mirror {
        shape.joint "WingRight" {
          shape.faces { twoSided = true, faces = { { 1, 2, 3, 4, 5 } },
            points = { { 0, 0, 0.14 }, { 0.35, 0, 0.22 }, { 0.75, 0, -0.05 }, { 0.4, 0, -0.12 }, { 0, 0, -0.12 } } },
        },
      },
    },
  },
  clips = { Circle = circle },
}
