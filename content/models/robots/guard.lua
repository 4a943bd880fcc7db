-- A guard robot of the Works: a squat barrel of a body on two stout legs, a head with a screen whose
-- face is made of lights, a lamp on a short mast and arms that hang at its sides. It stands about
-- 1.6 tall and faces +Z. "Torso" bobs and leans, "Head" turns, the legs swing for "Walk" and "Run",
-- and "Die" tips it over backwards onto the ground.

local PAINT, PAINT_DARK, TRIM = palette.machine, palette.shade(palette.machine, 0.78), palette.brass
local SCREEN, EYES, ALARM = "#1F3B44", "#9BF2E4", palette.red

local HIP_Y = 0.62

--- A leg that hangs from the hip: a thigh, a knee joint and a broad foot.
local function leg(name, x)
  return shape.joint(name) { at = { x, HIP_Y, 0 },
    shape.cylinder { at = { -0.08, 0, 0 }, turn = { 0, 0, 90 }, radius = 0.09, height = 0.16, sides = 10, color = palette.iron },
    shape.beam { from = { 0, 0, 0 }, to = { 0, -0.36, 0.02 }, size = { 0.14, 0.14 }, bevel = 0.03, color = PAINT_DARK },
    shape.cylinder { at = { -0.07, -0.38, 0.02 }, turn = { 0, 0, 90 }, radius = 0.05, height = 0.14, sides = 6, color = TRIM },
    shape.beam { from = { 0, -0.38, 0.02 }, to = { 0, -0.56, 0 }, size = { 0.12, 0.12 }, bevel = 0.03, color = PAINT },
    shape.box { on = { 0, -HIP_Y, 0.05 }, size = { 0.22, 0.08, 0.34 }, bevel = 0.03, color = palette.iron },
  }
end

local function arm(name, x)
  return shape.joint(name) { at = { x, 1.12, 0 },
    shape.ball { size = 0.13, sides = 8, color = TRIM },
    shape.beam { from = { 0, 0, 0 }, to = { 0.04 * (x > 0 and 1 or -1), -0.36, 0.04 }, size = { 0.09, 0.09 }, bevel = 0.02, color = PAINT_DARK },
    shape.box { at = { 0.04 * (x > 0 and 1 or -1), -0.42, 0.05 }, size = { 0.13, 0.12, 0.13 }, bevel = 0.03, color = palette.iron },
  }
end

local head = shape.joint "Head" { at = { 0, 1.3, 0 },
  shape.box { on = { 0, 0, 0 }, size = { 0.5, 0.34, 0.4 }, bevel = 0.07, color = PAINT },
  shape.box { on = { 0, -0.02, 0 }, size = { 0.54, 0.06, 0.44 }, bevel = 0.02, color = TRIM },
  -- The screen, and on it the face: two round eyes and a mouth of three lights.
  shape.box { on = { 0, 0.07, 0.2 }, size = { 0.38, 0.2, 0.03 }, bevel = 0.02, color = SCREEN },
  shape.group { material = "glow", color = EYES,
    shape.mirror { shape.ball { at = { -0.09, 0.19, 0.22 }, size = { 0.07, 0.07, 0.02 }, sides = 8 } },
    shape.row { count = 3, step = { 0.05, 0, 0 }, shape.ball { at = { 0, 0.11, 0.22 }, size = { 0.03, 0.02, 0.01 }, sides = 6 } },
  },
  -- The mast with its lamp, which the alarm shows red.
  shape.cylinder { at = { 0.12, 0.34, -0.08 }, radius = 0.018, height = 0.16, sides = 6, color = palette.iron },
  shape.ball { at = { 0.12, 0.53, -0.08 }, size = 0.07, sides = 8, material = "glow", color = ALARM },
  shape.mirror { shape.cylinder { at = { -0.27, 0.16, 0 }, turn = { 0, 0, 90 }, radius = 0.06, height = 0.04, sides = 8, color = palette.iron } },
}

local body = shape.joint "Torso" { at = { 0, 0, 0 },
  shape.lathe { at = { 0, HIP_Y - 0.06, 0 }, sides = 12, smooth = 0.6, scale = { 1, 1, 0.85 },
    { 0.24, 0, PAINT_DARK }, { 0.33, 0.08, PAINT }, { 0.36, 0.3, PAINT }, { 0.34, 0.52, TRIM }, { 0.32, 0.58, PAINT }, { 0.22, 0.64 }, { 0, 0.66 } },
  -- A hatch with rivets and a stencilled band across the front.
  shape.box { on = { 0, HIP_Y + 0.1, 0.28 }, size = { 0.3, 0.24, 0.04 }, bevel = 0.02, color = PAINT_DARK },
  shape.row { count = 3, step = { 0.09, 0, 0 }, shape.ball { at = { 0, HIP_Y + 0.38, 0.29 }, size = 0.03, sides = 6, color = TRIM } },
  shape.cylinder { at = { 0, HIP_Y + 0.6, 0 }, radius = 0.1, height = 0.06, sides = 8, color = palette.iron },
  head,
  arm("ArmLeft", -0.36), arm("ArmRight", 0.36),
  leg("LegLeft", -0.15), leg("LegRight", 0.15),
}

return shape.model { occlusion = 0.7, body,
  clips = {
    Idle = { length = 2, loop = true,
      { 0, Torso = { move = { 0, 0, 0 } }, Head = { 0, 0, 0 } },
      { 1, Torso = { move = { 0, 0.015, 0 } }, Head = { 0, 8, 0 } },
    },
    Walk = { length = 0.8, loop = true,
      { 0, LegLeft = { 28, 0, 0 }, LegRight = { -28, 0, 0 }, ArmLeft = { -16, 0, 0 }, ArmRight = { 16, 0, 0 }, Torso = { move = { 0, 0, 0 } } },
      { 0.2, Torso = { move = { 0, 0.03, 0 } } },
      { 0.4, LegLeft = { -28, 0, 0 }, LegRight = { 28, 0, 0 }, ArmLeft = { 16, 0, 0 }, ArmRight = { -16, 0, 0 }, Torso = { move = { 0, 0, 0 } } },
      { 0.6, Torso = { move = { 0, 0.03, 0 } } },
    },
    Run = { length = 0.5, loop = true,
      { 0, LegLeft = { 40, 0, 0 }, LegRight = { -40, 0, 0 }, ArmLeft = { -30, 0, 0 }, ArmRight = { 30, 0, 0 }, Torso = { turn = { 10, 0, 0 } } },
      { 0.25, LegLeft = { -40, 0, 0 }, LegRight = { 40, 0, 0 }, ArmLeft = { 30, 0, 0 }, ArmRight = { -30, 0, 0 }, Torso = { turn = { 10, 0, 0 } } },
    },
    Die = { length = 1,
      { 0, Torso = { move = { 0, 0, 0 }, turn = { 0, 0, 0 } }, Head = { 0, 0, 0 } },
      { 0.3, Torso = { move = { 0, 0.05, 0 }, turn = { -20, 0, 0 } } },
      { 1, Torso = { move = { 0, 0.32, -0.6 }, turn = { -88, 0, 0 } }, Head = { 20, 0, 0 }, ArmLeft = { -60, 0, 0 }, ArmRight = { -70, 0, 0 } },
    },
  },
}
