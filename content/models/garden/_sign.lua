--- A round warning that hangs over a bed. The parts are its picture, in the XY plane.
return function(...)
  return shape.model { floor = false, shadows = false, occlusion = 0, material = "unlit",
    shape.cylinder { at = { 0, 0, -0.01 }, turn = { 90, 0, 0 }, radius = 0.36, height = 0.02, sides = 20, color = palette.white },
    shape.ring { turn = { 90, 0, 0 }, radius = 0.37, thickness = 0.07, sides = 20, color = palette.red },
    ...
  }
end
