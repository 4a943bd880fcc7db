-- Pours over the front of a `rocks/crag` that stands on the same spot. Spray belongs at the joints
-- "Lip" and "Foot".

local COURSE = { { 3.42, -0.4 }, { 3.36, 0.75 }, { 2.7, 1.45 }, { 1.4, 1.85 }, { 0, 2.1 } } -- Each is { y, z }.

local function stream(x, radius, ahead, color)
  local points = { sides = 5, steps = 2, radius = { radius * 0.7, radius * 1.2 }, color = color }
  for i, point in ipairs(COURSE) do points[i] = { x * (0.6 + 0.12 * i), point[1] - radius, point[2] + ahead } end
  return shape.tube(points)
end

return shape.model { occlusion = 0, shadows = false, smooth = 0.8, upward = 0.7,
  stream(0, 0.36, -0.1, { palette.white, palette.water_shallow, palette.water }),
  stream(-0.42, 0.2, -0.05, { palette.white, palette.glass, palette.water_shallow }),
  stream(0.4, 0.22, -0.05, { palette.white, palette.water, palette.water_shallow }),
  shape.scatter { at = { 0, 0, 2.2 }, count = 6, radius = 0.8, vary = 0.35,
    shape.blob { size = { 0.7, 0.4, 0.7 }, detail = 1, color = palette.white },
  },
  shape.joint "Foot" { at = { 0, 0.1, 2.3 } },
  shape.joint "Lip" { at = { 0, 3.2, 1.2 }, turn = { 100, 0, 0 } },
}
