-- A plain stand-in for the drone until its own model is made: a round body with a screen in
-- front, a ring of lights round its middle and two rotors on top. Its origin is its centre.

local function rotor(x)
  return shape.group { at = { x, 0.17, 0 },
    shape.cylinder { radius = 0.02, height = 0.05, color = palette.iron },
    shape.cylinder { at = { 0, 0.05, 0 }, radius = 0.11, height = 0.012, sides = 14, color = palette.steel },
  }
end

return shape.model { floor = false,
  shape.ball { size = { 0.36, 0.3, 0.34 }, sides = 16, color = palette.plaster },
  shape.cylinder { at = { 0, -0.02, 0 }, radius = 0.185, height = 0.05, sides = 16, color = palette.machine },
  shape.joint "Face" { at = { 0, 0.02, 0.14 },
    shape.box { size = { 0.2, 0.13, 0.04 }, bevel = 0.015, color = palette.black },
    shape.mirror { shape.box { at = { 0.045, 0.015, 0.022 }, size = { 0.03, 0.045, 0.005 }, material = "glow",
      color = palette.water_shallow } },
  },
  shape.joint "Lights" { at = { 0, 0, 0 },
    shape.ring { radius = 0.19, thickness = 0.02, sides = 16, material = "glow", color = palette.lamplight },
  },
  shape.beam { from = { -0.16, 0.12, 0 }, to = { 0.16, 0.12, 0 }, size = 0.025, color = palette.iron },
  rotor(-0.16), rotor(0.16),
}
