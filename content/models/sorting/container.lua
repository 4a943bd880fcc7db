-- A glass tube of the sorting machine on a steel foot, with three lamps on the foot's front. The order of
-- the shapes gives the materials their slots: the foot 0, the lamps 4, 1 and 3 from left to right as seen
-- from the front, and the glass 2. Four pieces of garbage stack inside it.

local function lamp(x, material)
  return shape.cylinder { at = { x, 0.07, 0.17 }, turn = { 90, 0, 0 }, radius = 0.028, height = 0.03, sides = 8,
    color = palette.white, material = material, jitter = 0 }
end

return shape.model { color = palette.steel,
  shape.cylinder { radius = 0.2, height = 0.14, top = 0.19, bevel = 0.02, sides = 12 },
  lamp(0, "sorting/lamp_middle"),
  shape.cylinder { on = { 0, 0.14, 0 }, radius = 0.165, height = 0.95, sides = 12, color = palette.white, material = "sorting/glass",
    jitter = 0, smooth = true },
  lamp(-0.075, "sorting/lamp_top"),
  lamp(0.075, "sorting/lamp_bottom"),
  shape.ring { at = { 0, 1.09, 0 }, radius = 0.17, thickness = 0.025, sides = 12, color = palette.iron },
  shape.ring { at = { 0, 0.16, 0 }, radius = 0.172, thickness = 0.02, sides = 12, color = palette.iron },
}
