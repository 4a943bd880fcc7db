-- A flag on a piece of string that runs along Z. It is white, to be tinted.

return shape.model { occlusion = 0, floor = false, shadows = false, jitter = 0, color = palette.white, upward = 0.7,
  shape.box { size = { 0.025, 0.025, 0.64 } },
  shape.faces { points = { { 0, 0, -0.22 }, { 0, 0, 0.22 }, { 0.04, -0.5, 0 } }, faces = { { 1, 2, 3 } }, twoSided = true },
}
