-- A plain stand-in for the drone until its own model is made: a round body with a screen in
-- front, a ring of lights round its middle and two rotors on top. Its origin is its centre.

local function rotor(x)
  return shape.group { at = { x, 0.22, 0 },
    shape.cylinder { radius = 0.025, height = 0.06, color = palette.iron },
    shape.cylinder { at = { 0, 0.06, 0 }, radius = 0.15, height = 0.015, sides = 14, color = palette.steel },
  }
end

return shape.model { floor = false,
  shape.ball { size = { 0.48, 0.4, 0.45 }, sides = 16, color = palette.plaster },
  shape.cylinder { at = { 0, -0.03, 0 }, radius = 0.245, height = 0.06, sides = 16, color = palette.machine },
  shape.joint "Face" { at = { 0, 0.03, 0.185 },
    shape.box { size = { 0.27, 0.17, 0.05 }, bevel = 0.02, color = palette.black },
    shape.mirror { shape.box { at = { 0.06, 0.02, 0.028 }, size = { 0.04, 0.06, 0.006 }, material = "glow",
      color = palette.water_shallow } },
  },
  shape.joint "Lights" {
    shape.ring { radius = 0.25, thickness = 0.025, sides = 16, material = "glow", color = palette.lamplight },
  },
  shape.beam { from = { -0.21, 0.16, 0 }, to = { 0.21, 0.16, 0 }, size = 0.03, color = palette.iron },
  rotor(-0.21), rotor(0.21),
}
