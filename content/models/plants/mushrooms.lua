return shape.model { occlusion = 0.4,
  shape.scatter { count = 3, radius = 0.25, vary = 0.35,
    shape.cylinder { radius = 0.055, top = 0.04, height = 0.18, sides = 5, color = palette.white },
    shape.lathe { { 0.16, 0.16 }, { 0.11, 0.26 }, { 0, 0.3 }, sides = 7, color = palette.red, smooth = 0.5 },
    shape.radial { count = 3, shape.box { at = { 0, 0.265, 0.08 }, size = { 0.04, 0.02, 0.04 }, turn = { 25, 0, 0 }, color = palette.white } },
  },
}
