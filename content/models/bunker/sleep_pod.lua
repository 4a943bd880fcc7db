-- The pod in which the player has slept, with its lid raised. Its head is towards -Z.

local parts = require "_parts"

return shape.model { occlusion = 0.7,
  shape.box { on = { 0, 0, 0 }, size = { 1.1, 0.25, 2.1 }, bevel = 0.05, color = parts.dark },
  shape.box { on = { 0, 0.2, 0 }, size = { 1.3, 0.5, 2.4 }, taper = 1.08, bevel = 0.16, color = parts.enamel },
  shape.box { at = { 0, 0.42, 0 }, size = { 1.39, 0.07, 1.8 }, color = parts.aura, material = "glow" },
  shape.box { on = { 0, 0.62, 0 }, size = { 1.04, 0.16, 2.1 }, bevel = 0.06, color = palette.white },
  shape.blob { at = { 0, 0.84, -0.72 }, size = { 0.75, 0.22, 0.46 }, lumps = 0.08, smooth = true, color = palette.white },
  shape.box { on = { 0, 0.68, 0.42 }, size = { 1.14, 0.17, 1.3 }, bevel = 0.07, rough = 0.015, color = palette.orange },
  shape.box { on = { 0, 0.72, -0.2 }, size = { 1.16, 0.17, 0.26 }, turn = 5, bevel = 0.07, color = palette.straw },
  shape.group { at = { 0, 0, -1.35 },
    shape.box { on = { 0, 0, 0 }, size = { 1.5, 1.6, 0.4 }, bevel = 0.12, color = palette.machine },
    parts.dial { at = { -0.42, 1.25, 0.2 } },
    parts.buttons { at = { 0.2, 1.25, 0.2 }, count = 4 },
    shape.mirror {
      shape.lathe { { 0.2, 0 }, { 0.22, 0.1 }, { 0.22, 0.7, palette.brass }, { 0.22, 0.82 }, { 0.2, 1.1 }, { 0.06, 1.25 },
        at = { 0.98, 0, 0 }, color = palette.steel },
      shape.tube { { 0.98, 1.2, 0 }, { 0.92, 1.7, 0 }, { 0.55, 1.8, 0 }, { 0.45, 1.55, 0 }, radius = 0.05, steps = 3, sides = 5, color = parts.dark },
    },
  },
  shape.joint "Lid" { at = { 0, 1.5, -1.2 }, turn = { -52, 0, 0 },
    shape.box { at = { 0, 0, 1.05 }, size = { 1.3, 0.2, 2.1 }, bevel = 0.09, color = parts.enamel },
    shape.box { at = { 0, 0, 1.1 }, size = { 0.9, 0.24, 1.5 }, bevel = 0.06, color = { "#5FB4D0", palette.glass }, material = "glow" },
  },
}
