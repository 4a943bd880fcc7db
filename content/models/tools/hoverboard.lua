-- It floats above its origin, under a figure that plays the clip Ride.

local skeleton = require "kit/figure/skeleton"

local DECK = skeleton.deck

local function oval(y, width, length, height, color)
  return shape.cylinder { at = { 0, y, 0 }, radius = width / 2, height = height, bevel = height / 3, sides = 16,
    scale = { 1, 1, length / width }, color = color }
end

local function thruster(z)
  return shape.group { at = { 0, DECK - 0.1, z },
    shape.cylinder { radius = 0.09, top = 0.12, height = 0.06, sides = 10, color = palette.iron },
    shape.ring { radius = 0.09, thickness = 0.04, material = "glow", color = palette.water_shallow },
  }
end

local function foot_point(side, z, yaw)
  return shape.joint(side .. "FootPoint") { at = { -0.03, DECK + skeleton.ankle, z }, turn = yaw }
end

return shape.model { floor = false,
  oval(DECK - 0.055, 0.44, 1.15, 0.05, palette.machine),
  oval(DECK - 0.015, 0.33, 0.92, 0.015, palette.plaster),
  shape.box { at = { 0, DECK - 0.004, 0 }, size = { 0.07, 0.012, 0.88 }, color = palette.brass },
  shape.mirror { shape.beam { from = { 0.1, DECK - 0.03, -0.4 }, to = { 0.19, DECK + 0.05, -0.6 }, size = { 0.1, 0.025 },
    bevel = 0.008, color = palette.brass } },
  thruster(0.3), thruster(-0.3),
  foot_point("Left", 0.2, 50), foot_point("Right", -0.2, 75),
}
