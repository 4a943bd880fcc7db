-- Hangs over a bed whose crop needs a cleaner zone: a dirty cloud that drips.
local SOOT, SLUDGE = "#5C5468", "#8FA32E"

local function blob(x, y, radius, color)
  return shape.cylinder { at = { x, y, -0.03 }, turn = { 90, 0, 0 }, radius = radius, height = 0.06, sides = 12, color = color }
end

return require "_sign" (
  blob(-0.16, 0.04, 0.1, SOOT), blob(0.16, 0.04, 0.1, SOOT), blob(0, 0.09, 0.15, SOOT),
  blob(-0.13, -0.14, 0.04, SLUDGE), blob(0, -0.19, 0.04, SLUDGE), blob(0.13, -0.14, 0.04, SLUDGE))
