-- One square of the build grid, with its corners cut and a gap to its neighbours.
local edge, corner = 0.46, 0.38

return shape.model { occlusion = 0, shadows = false, color = "#FFFFFF", jitter = 0,
  shape.faces {
    points = {
      { -corner, 0, edge }, { corner, 0, edge }, { edge, 0, corner }, { edge, 0, -corner },
      { corner, 0, -edge }, { -corner, 0, -edge }, { -edge, 0, -corner }, { -edge, 0, corner },
    },
    faces = { { 1, 2, 3, 4, 5, 6, 7, 8 } },
  },
}
