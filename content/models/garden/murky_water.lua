-- Hangs over a plot whose crop needs cleaner water: a drop gone green and brown, with a bubble of
-- sludge rising in it.
local SLUDGE, SCUM = "#7D8A2E", "#C9D46A"

local function bubble(x, y, radius)
  return shape.cylinder { at = { x, y, 0.05 }, turn = { 90, 0, 0 }, radius = radius, height = 0.03, sides = 10, color = SCUM }
end

return require "_sign" (
  shape.extrusion { { 0, 0.25 }, { 0.15, 0 }, { 0.165, -0.08 }, { 0.13, -0.17 }, { 0.05, -0.22 }, { -0.05, -0.22 }, { -0.13, -0.17 },
    { -0.165, -0.08 }, { -0.15, 0 }, depth = 0.06, color = { "#6B5A2E", SLUDGE } },
  bubble(-0.05, -0.1, 0.045), bubble(0.06, -0.02, 0.03), bubble(-0.02, 0.07, 0.02))
