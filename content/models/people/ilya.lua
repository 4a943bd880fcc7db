-- Ilya, the engineer: overalls with a spanner in the pocket, and goggles pushed up on the head.

local skull = require "kit/figure/skull"

local function lens(side)
  local yaw = side * 24
  return shape.group { at = skull.point(yaw, 42, 0.06), turn = { 48, yaw, 0 },
    shape.cylinder { at = { 0, -0.02, 0 }, radius = 0.05, height = 0.05, bevel = 0.01, sides = 10, color = palette.brass },
    shape.cylinder { at = { 0, 0.02, 0 }, radius = 0.036, height = 0.014, sides = 10, color = palette.glass, material = "glow" },
  }
end

local goggles = {
  shape.ring { at = { 0, 0.29, 0.0 }, turn = { -24, 0, 0 }, scale = { 1.02, 1, 1.04 }, radius = 0.238, thickness = 0.03,
    sides = 14, color = palette.iron },
  lens(-1), lens(1),
}

local spanner = shape.group { at = { 0.12, -0.02, -0.1 }, turn = { 0, 0, -12 }, color = palette.steel,
  shape.box { at = { 0, 0.08, 0 }, size = { 0.025, 0.2, 0.012 }, bevel = 0.004 },
  shape.extrusion { { -0.035, 0 }, { 0.035, 0 }, { 0.035, 0.05 }, { 0.012, 0.05 }, { 0.012, 0.025 }, { -0.012, 0.025 },
    { -0.012, 0.05 }, { -0.035, 0.05 }, at = { 0, 0.18, 0 }, depth = 0.014 },
}

local belt = shape.group { color = palette.wood_dark,
  shape.ring { at = { 0, 0.06, 0 }, scale = { 1, 1, 0.8 }, radius = 0.162, thickness = 0.035, sides = 12 },
  shape.box { at = { -0.11, 0.0, 0.09 }, turn = -30, size = { 0.07, 0.09, 0.04 }, bevel = 0.01 },
}

return figure.person { build = "male", outfit = "overalls", face = "Daring", hair = "Tousled",
  tones = { skin = "#E6B48E", hair = "#2E2A30", eyes = "#3F7F8F" },
  colors = { top = "#E8E2D0", bottom = palette.orange, trim = palette.machine },
  extras = { Head = goggles, Hips = { spanner, belt } },
}
