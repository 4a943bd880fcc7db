-- Hangs over a dry bed: a drop of water, crossed out.
return shape.model { floor = false, shadows = false, occlusion = 0, material = "unlit",
  shape.extrusion { { 0, 0.25 }, { 0.15, 0 }, { 0.165, -0.08 }, { 0.13, -0.17 }, { 0.05, -0.22 }, { -0.05, -0.22 }, { -0.13, -0.17 },
    { -0.165, -0.08 }, { -0.15, 0 }, depth = 0.06, color = { "#2F9BD0", "#7FD8F2" } },
  shape.cylinder { at = { 0, 0, -0.01 }, turn = { 90, 0, 0 }, radius = 0.36, height = 0.02, sides = 20, color = palette.white },
  shape.ring { turn = { 90, 0, 0 }, radius = 0.37, thickness = 0.07, sides = 20, color = palette.red },
  shape.box { turn = { 0, 0, 45 }, size = { 0.72, 0.05, 0.08 }, color = palette.red },
}
