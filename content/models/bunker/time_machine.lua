-- A great dial on a dais, entered from +Z. The joints "Hours" and "Minutes" are rings that turn about
-- Z, and "Gimbal" turns about Y around "Hourglass". The whirl inside it is a model of its own.

local parts = require "_parts"

local DAIS, CENTRE, RADIUS = 0.24, 2.75, 2.35

--- Copies spread round the dial's axis. Each is authored lying flat, out along +Z.
local function around(count, thing)
  return shape.group { turn = { 90, 0, 0 }, shape.radial { count = count, thing } }
end

local dais = shape.lathe { { 3.9, 0, parts.dark }, { 3.8, 0.12, palette.brass }, { 3.55, 0.121, parts.dark }, { 3.3, 0.122 },
  { 3.2, DAIS, palette.machine }, { 2.6, DAIS + 0.001, parts.enamel }, { 2.05, DAIS + 0.002, palette.brass }, { 1.9, DAIS + 0.003, parts.enamel },
  { 1, DAIS + 0.004, palette.machine }, { 0, DAIS + 0.005 }, sides = 24, color = palette.steel }

local frame = shape.group { at = { 0, CENTRE, 0 },
  shape.lathe { { RADIUS - 0.25, -0.3 }, { RADIUS + 0.2, -0.3, palette.brass }, { RADIUS + 0.34, -0.18 }, { RADIUS + 0.34, 0.18, palette.brass },
    { RADIUS + 0.2, 0.3 }, { RADIUS - 0.25, 0.3, parts.dark }, { RADIUS - 0.25, -0.3 },
    turn = { 90, 0, 0 }, sides = 24, capped = false, color = palette.machine },
  around(12, shape.box { at = { 0, 0.3, RADIUS - 0.02 }, size = { 0.13, 0.06, 0.3 }, color = parts.aura, material = "glow" }),
  around(4, shape.box { at = { 0, 0, RADIUS + 0.4 }, size = { 0.6, 0.75, 0.36 }, bevel = 0.07, color = palette.brass }),
}

local coil = shape.group { at = { 3.9, 0, -0.6 },
  shape.lathe { { 0.7, 0, parts.dark }, { 0.7, 0.25 }, { 0.58, 0.3 }, { 0.5, 1.1, palette.brass }, { 0.56, 1.15, palette.brass }, { 0.3, 1.3, parts.enamel },
    { 0.16, 3.5 }, sides = 10, color = palette.machine },
  shape.row { at = { 0, 2.3, 0 }, count = 5, step = { 0, 0.38, 0 }, function(i)
    return shape.ring { radius = 0.52 - 0.05 * i, thickness = 0.2, color = parts.copper }
  end },
  shape.ball { at = { 0, 3.75, 0 }, size = 0.7, color = parts.aura, material = "glow" },
}

return shape.model { occlusion = 0.5,
  dais, frame,
  shape.mirror {
    coil,
    shape.extrusion { { 1.2, 0 }, { 2.9, 0 }, { 2.75, 0.5 }, { 2.5, 1.8 }, { 1.9, 0.9 }, at = { 0, DAIS, 0 }, depth = 0.9, bevel = 0.06, color = parts.dark },
    shape.tube { { 3.7, 0.9, -0.6 }, { 3.2, 1.3, -0.4 }, { 3.1, 2.3, -0.1 }, { 2.8, CENTRE, 0 }, radius = 0.09, steps = 3, sides = 6, color = palette.roof },
  },
  shape.joint "Hours" { at = { 0, CENTRE, 0.14 }, color = palette.brass,
    parts.hoop { radius = 2, thickness = 0.16, sides = 24 },
    around(16, shape.box { at = { 0, 0, 1.87 }, size = { 0.16, 0.08, 0.2 } }),
  },
  shape.joint "Minutes" { at = { 0, CENTRE, 0.05 }, color = palette.white, material = "glow",
    parts.hoop { radius = 1.62, thickness = 0.06, sides = 24 },
    around(3, shape.blob { at = { 0, 0, 1.62 }, size = 0.22, detail = 1 }),
  },
  shape.joint "Gimbal" { at = { 0, CENTRE + RADIUS + 1.3, 0 }, color = palette.brass,
    parts.hoop { radius = 0.7, thickness = 0.11, sides = 14 },
    shape.ring { radius = 0.78, thickness = 0.08, sides = 14, turn = { 20, 0, 0 } },
    shape.joint "Hourglass" {
      shape.lathe { { 0.26, -0.38 }, { 0.24, -0.2 }, { 0.04, 0 }, { 0.24, 0.2 }, { 0.26, 0.38 }, color = { palette.lamplight, parts.aura }, material = "glow" },
      shape.row { count = 2, step = { 0, 0.82, 0 }, shape.box { size = { 0.6, 0.08, 0.6 }, bevel = 0.02 } },
    },
  },
}
