-- A lamp that hangs from a post. A light belongs at the joint "Flame".

return shape.model {
  shape.lathe { { 0.24, -0.1 }, { 0.2, 0.22 }, { 0.12, 0.28 }, sides = 6, color = palette.stone },
  shape.group { color = palette.wood_dark,
    shape.box { on = { 0, 0, 0 }, size = { 0.15, 2.4, 0.15 }, bevel = 0.025 },
    shape.box { at = { 0, 2.22, 0.28 }, size = { 0.1, 0.11, 0.85 } },
    shape.beam { from = { 0, 1.8, 0 }, to = { 0, 2.2, 0.36 }, size = 0.07 },
  },
  shape.group { at = { 0, 1.58, 0.58 }, color = palette.iron,
    shape.cylinder { radius = 0.13, top = 0.18, height = 0.32, sides = 4, color = { "#FFC35E", "#FFF0BC" }, material = "glow" },
    shape.cylinder { at = { 0, -0.05, 0 }, radius = 0.11, top = 0.16, height = 0.05, sides = 4 },
    shape.lathe { { 0.26, 0.31 }, { 0.03, 0.48 }, { 0.02, 0.62 }, sides = 4 },
    shape.radial { count = 4, shape.beam { from = { 0.092, 0, 0.092 }, to = { 0.127, 0.32, 0.127 }, size = 0.028 } },
    shape.joint "Flame" { at = { 0, 0.16, 0 } },
  },
}
