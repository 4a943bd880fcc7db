-- The build menu's place on the ground: a ring with an arrow for each way, under a turning pin.

return shape.model { occlusion = 0, shadows = false, jitter = 0, material = "glow", color = palette.brass,
  shape.ring { at = { 0, 0.1, 0 }, radius = 0.55, thickness = 0.08, sides = 20 },
  shape.radial { count = 4,
    shape.extrusion { { -0.2, 0 }, { 0.2, 0 }, { 0, 0.28 }, at = { 0, 0.1, 0.76 }, turn = { 90, 0, 0 }, depth = 0.05, color = palette.white },
  },
  shape.joint "Pin" { at = { 0, 0.3, 0 },
    shape.lathe { { 0, 0 }, { 0.24, 0.6 }, { 0, 0.85 }, sides = 4, material = "lit" },
  },
}
