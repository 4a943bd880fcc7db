-- The robot at the hall's gate that talks: an old reception robot on a wheeled base, with a round
-- head, a screen of lights for a face and a clipboard held to its chest. It faces +Z, about 1.5 tall,
-- and "Head" nods in its "Idle" clip.

local PAINT, CREAM = palette.machine, palette.white

local head = shape.joint "Head" { at = { 0, 1.03, 0 },
  shape.ball { at = { 0, 0.16, 0 }, size = { 0.4, 0.34, 0.36 }, sides = 12, color = CREAM },
  shape.box { on = { 0, 0.08, 0.15 }, size = { 0.28, 0.16, 0.05 }, bevel = 0.03, color = "#1F3B44" },
  shape.group { material = "glow", color = palette.brass,
    shape.mirror { shape.box { on = { -0.06, 0.15, 0.18 }, size = { 0.05, 0.02, 0.01 } } },
    shape.ball { at = { 0, 0.11, 0.18 }, size = { 0.05, 0.02, 0.01 }, sides = 6 },
  },
  shape.mirror { shape.cylinder { at = { -0.2, 0.16, 0 }, turn = { 0, 0, 90 }, radius = 0.07, height = 0.04, sides = 8, color = PAINT } },
  shape.cylinder { at = { 0, 0.33, 0 }, radius = 0.015, height = 0.14, sides = 5, color = palette.iron },
  shape.ball { at = { 0, 0.49, 0 }, size = 0.05, sides = 6, material = "glow", color = palette.lamplight },
}

return shape.model { occlusion = 0.7,
  -- The base on its three wheels.
  shape.cylinder { at = { 0, 0.08, 0 }, radius = 0.34, height = 0.12, bevel = 0.03, sides = 12, color = palette.iron },
  shape.radial { count = 3, shape.cylinder { at = { 0.22, 0.0, 0 }, turn = { 0, 0, 90 }, radius = 0.08, height = 0.06, sides = 8, color = palette.black } },
  shape.lathe { at = { 0, 0.2, 0 }, sides = 12, smooth = 0.6,
    { 0.28, 0, PAINT }, { 0.3, 0.3, PAINT }, { 0.26, 0.6, palette.brass }, { 0.24, 0.66, PAINT }, { 0.16, 0.82 }, { 0, 0.86 } },
  -- The clipboard, held in two short arms.
  shape.box { on = { 0, 0.55, 0.3 }, turn = { -15, 0, 0 }, size = { 0.3, 0.38, 0.03 }, bevel = 0.01, color = palette.wood },
  shape.box { on = { 0, 0.6, 0.32 }, turn = { -15, 0, 0 }, size = { 0.24, 0.28, 0.01 }, color = CREAM },
  shape.mirror { shape.beam { from = { -0.26, 0.9, 0.05 }, to = { -0.14, 0.72, 0.3 }, size = { 0.07, 0.07 }, color = palette.iron } },
  head,
  clips = {
    Idle = { length = 3, loop = true,
      { 0, Head = { 0, 0, 0 } }, { 1, Head = { 8, -10, 0 } }, { 2, Head = { -4, 12, 0 } },
    },
  },
}
