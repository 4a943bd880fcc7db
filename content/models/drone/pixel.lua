-- Pixel, the player's drone: a round little shell with a screen for a face, four ducted rotors and
-- a few lamps. It faces +Z and hovers with its centre on the origin, so the bob moves it about that.
-- The joint "Face" is the screen with the face on it, "Lights" is everything that glows besides,
-- and each "Rotor..." joint spins about Y.

local SHELL, SHELL_SHADE = palette.white, "#E9DFCB"
local PAINT, PAINT_DARK = palette.machine, "#2F7773"
local SCREEN, SCREEN_RIM = "#1F3B44", "#2A4F59"
local GLOW, CHEEK = "#9BF2E4", "#FF9FB8"

-- Where the rotors sit: out to the sides and a little back, so that the face stays clear.
local ROTOR_X, ROTOR_Y, FRONT_Z, BACK_Z = 0.19, 0.035, 0.055, -0.095
local DUCT = 0.056

--- The shell: cream above, a band of paint round the middle and a darker belly.
local shell = shape.lathe { sides = 12, smooth = true, scale = { 1, 1, 0.94 },
  { 0, -0.125, PAINT_DARK }, { 0.07, -0.118 }, { 0.118, -0.088 }, { 0.145, -0.05, PAINT },
  { 0.156, -0.02, SHELL_SHADE }, { 0.158, 0.01, SHELL }, { 0.148, 0.06 }, { 0.12, 0.1 }, { 0.07, 0.128 },
  { 0, 0.136 },
}

--- A rounded oblong in the XY plane, as an outline for `extrusion`.
local function rounded(width, height, corner)
  local points, steps = {}, 2
  local corners = { { width / 2 - corner, height / 2 - corner, 0 }, { -width / 2 + corner, height / 2 - corner, 90 },
    { -width / 2 + corner, -height / 2 + corner, 180 }, { width / 2 - corner, -height / 2 + corner, 270 } }
  for _, c in ipairs(corners) do
    for step = 0, steps do
      local angle = math.rad(c[3] + 90 * step / steps)
      table.insert(points, { c[1] + corner * math.cos(angle), c[2] + corner * math.sin(angle) })
    end
  end
  return points
end

local FACE_Z = 0.145

--- The screen in its rim, set into the front of the shell, and the face that shines on it.
local face = shape.joint "Face" { at = { 0, 0.012, FACE_Z }, turn = { -8, 0, 0 },
  shape.extrusion { at = { 0, 0, -0.02 }, depth = 0.05, bevel = 0.016, color = PAINT, table.unpack(rounded(0.21, 0.15, 0.05)) },
  shape.extrusion { at = { 0, 0, 0.004 }, depth = 0.018, bevel = 0.004, color = SCREEN_RIM, table.unpack(rounded(0.19, 0.13, 0.042)) },
  shape.extrusion { at = { 0, 0, 0.004 }, depth = 0.014, color = SCREEN, table.unpack(rounded(0.178, 0.118, 0.038)) },
  shape.group { material = "glow", color = GLOW,
    -- Eyes, tall and a little apart, each with a spark at its top corner.
    shape.mirror {
      shape.ball { at = { -0.038, 0.014, 0.012 }, size = { 0.03, 0.044, 0.008 }, sides = 8 },
      shape.ball { at = { -0.032, 0.026, 0.016 }, size = { 0.01, 0.012, 0.004 }, sides = 6, color = palette.white },
      shape.ball { at = { -0.06, -0.02, 0.012 }, size = { 0.024, 0.012, 0.004 }, sides = 6, color = CHEEK },
    },
    shape.tube { { -0.026, -0.018, 0.012 }, { -0.013, -0.031, 0.012 }, { 0, -0.035, 0.012 }, { 0.013, -0.031, 0.012 },
      { 0.026, -0.018, 0.012 }, radius = 0.0055, steps = 3, sides = 4 },
  },
}

--- A rotor in its duct, on an arm from the shell; `z` is forwards.
local function rotor(name, z)
  local centre = { ROTOR_X, ROTOR_Y, z }
  return shape.group {
    shape.tube { { 0.12, 0.0, z * 0.55 }, { 0.16, 0.02, z * 0.8 }, { ROTOR_X - DUCT, ROTOR_Y, z },
      radius = { 0.02, 0.014 }, sides = 4, color = PAINT },
    shape.group { at = centre,
      shape.lathe { sides = 8, color = PAINT,
        { DUCT - 0.008, -0.022, SHELL_SHADE }, { DUCT + 0.012, -0.018, PAINT }, { DUCT + 0.018, 0 },
        { DUCT + 0.012, 0.02, palette.brass }, { DUCT - 0.004, 0.024 }, { DUCT - 0.01, 0.01, PAINT_DARK },
        { DUCT - 0.01, -0.016 }, { DUCT - 0.008, -0.022 },
      },
      -- Two struts hold the hub across the duct.
      shape.beam { from = { -DUCT + 0.008, -0.01, 0 }, to = { DUCT - 0.008, -0.01, 0 }, size = { 0.01, 0.008 }, color = PAINT_DARK },
      shape.cylinder { at = { 0, -0.016, 0 }, radius = 0.016, height = 0.02, sides = 6, color = palette.iron },
    },
    shape.joint(name) { at = { centre[1], centre[2] + 0.006, centre[3] },
      shape.cylinder { radius = 0.012, height = 0.012, sides = 6, color = palette.brass },
      shape.radial { count = 2,
        shape.box { at = { 0.033, 0.008, 0 }, turn = { 14, 0, 0 }, size = { 0.05, 0.004, 0.016 }, bevel = 0.001, color = palette.steel },
      },
    },
  }
end

--- What glows besides the face: a lamp on each duct, the tip of the aerial and a halo underneath.
local lights = shape.joint "Lights" { material = "glow",
  shape.mirror {
    shape.ball { at = { ROTOR_X + DUCT * 0.7, ROTOR_Y + 0.026, FRONT_Z + DUCT * 0.7 }, size = 0.018, sides = 6, color = palette.yellow },
    shape.ball { at = { ROTOR_X + DUCT * 0.7, ROTOR_Y + 0.026, BACK_Z - DUCT * 0.7 }, size = 0.018, sides = 6, color = palette.red },
    shape.ball { at = { -0.12, 0.075, -0.08 }, size = 0.016, sides = 6, color = GLOW },
  },
  shape.ball { at = { 0.03, 0.226, -0.03 }, size = 0.03, sides = 8, color = palette.lamplight },
  shape.ring { at = { 0, -0.118, 0 }, radius = 0.05, thickness = 0.014, sides = 12, color = GLOW },
}

-- It stands on its belly, as models do, and the drone lifts it.
return shape.model { floor = false, occlusion = 0.6, shape.group { at = { 0, 0.125, 0 },
  shell,
  -- A brass cap on top, and the aerial that rises from it with a little kink.
  shape.cylinder { at = { 0, 0.124, 0 }, radius = 0.04, height = 0.018, bevel = 0.006, sides = 10, color = palette.brass },
  shape.tube { { 0, 0.14, 0 }, { 0.01, 0.18, -0.012 }, { 0.03, 0.21, -0.03 }, radius = { 0.007, 0.005 }, steps = 2, sides = 5, color = palette.iron },
  face,
  shape.mirror { rotor("RotorFrontLeft", FRONT_Z), rotor("RotorBackLeft", BACK_Z) },
  lights,
} }
