-- A hacking terminal of the Works: a steel console with a slanted keyboard, a monitor on top, a
-- projector lens for its hologram, and cables that run down its back into the floor. Faces +Z.

local body, panel, dark = "#5E7F82", "#6E9194", palette.iron

local function keys()
  return shape.group { turn = { -22, 0, 0 }, at = { 0, 0.86, 0.2 },
    shape.box { at = { 0, 0, 0 }, size = { 0.92, 0.04, 0.34 }, bevel = 0.015, color = dark },
    shape.row { count = 3, step = { 0, 0, 0.09 },
      shape.row { count = 8, step = { 0.1, 0, 0 },
        shape.box { at = { 0, 0.03, 0 }, size = { 0.075, 0.03, 0.065 }, color = palette.stone_light },
      },
    },
    shape.box { at = { 0.3, 0.03, 0.135 }, size = { 0.22, 0.03, 0.06 }, bevel = 0.01, color = palette.brass },
  }
end

local function monitor()
  return shape.group { at = { 0, 1.02, -0.18 }, turn = { 12, 0, 0 },
    shape.box { on = { 0, 0, 0 }, size = { 1.0, 0.66, 0.16 }, bevel = 0.04, color = body },
    shape.box { on = { 0, 0.06, 0.075 }, size = { 0.86, 0.54, 0.02 }, color = "#1D3E44" },
    shape.box { on = { 0, 0.09, 0.086 }, size = { 0.8, 0.48, 0.01 }, color = "#54D6C4", material = "glow" },
    shape.ball { at = { 0.42, 0.03, 0.085 }, size = 0.04, sides = 6, color = palette.leaf_light, material = "glow" },
    shape.ball { at = { 0.35, 0.03, 0.085 }, size = 0.04, sides = 6, color = palette.orange, material = "glow" },
  }
end

return shape.model { occlusion = 0.6,
  -- The console, wider at the foot.
  shape.box { on = { 0, 0, -0.05 }, size = { 1.1, 0.82, 0.62 }, bevel = 0.04, taper = 0.94, color = body },
  shape.box { on = { 0, 0.12, 0.26 }, size = { 0.9, 0.5, 0.02 }, color = panel },
  shape.box { on = { 0, 0, 0.2 }, size = { 1.12, 0.08, 0.2 }, bevel = 0.02, color = dark },
  shape.mirror { shape.box { on = { 0.5, 0.82, -0.05 }, size = { 0.1, 0.14, 0.62 }, bevel = 0.02, color = body } },
  keys(),
  shape.box { on = { 0, 0.8, -0.24 }, size = { 0.2, 0.3, 0.12 }, bevel = 0.02, color = dark },
  monitor(),
  -- The lens of the hologram, to one side of the keys.
  shape.cylinder { at = { -0.42, 0.82, 0.12 }, radius = 0.07, height = 0.05, sides = 10, color = dark },
  shape.cylinder { at = { -0.42, 0.87, 0.12 }, radius = 0.05, height = 0.015, sides = 10, color = "#8FE6FF", material = "glow" },
  -- Vents on the front, and the cables behind.
  shape.row { count = 4, step = { 0, 0.07, 0 }, shape.box { at = { -0.25, 0.35, 0.27 }, size = { 0.3, 0.025, 0.02 }, color = dark } },
  shape.tube { { 0.3, 0.6, -0.37 }, { 0.35, 0.3, -0.5 }, { 0.45, 0.02, -0.62 }, radius = 0.035, steps = 3, sides = 6, color = palette.black },
  shape.tube { { -0.2, 0.7, -0.37 }, { -0.3, 0.35, -0.55 }, { -0.55, 0.02, -0.7 }, radius = 0.03, steps = 3, sides = 6, color = palette.red },
  shape.tube { { 0, 1.1, -0.28 }, { 0.05, 0.8, -0.4 }, { 0.1, 0.5, -0.42 }, radius = 0.025, steps = 3, sides = 6, color = palette.black },
}
