-- A caged lamp for a wall, which never goes out.

local parts = require "_parts"

return shape.model { occlusion = 0, floor = false, shadows = false,
  parts.drum { radius = 0.22, height = 0.1, color = parts.dark },
  shape.ball { at = { 0, 0, 0.14 }, size = 0.32, sides = 8, color = parts.alarm, material = "glow" },
  shape.ring { at = { 0, 0, 0.14 }, radius = 0.18, thickness = 0.04, color = parts.dark },
}
