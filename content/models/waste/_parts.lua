-- What the marks of pollution share.

local parts = { ooze = "#A9B83A", tar = "#3B3430", rubber = "#3A383E" }

--- A dented steel drum that stands on the origin.
function parts.drum(color)
  local rim = palette.shade(color, 0.7)
  return shape.lathe { { 0.34, 0, palette.rust }, { 0.34, 0.26, rim }, { 0.37, 0.3 }, { 0.34, 0.34, palette.brass }, { 0.34, 0.6, rim },
    { 0.37, 0.64 }, { 0.34, 0.68 }, { 0.35, 0.95, rim }, { 0.3, 0.88, parts.ooze }, sides = 8, rough = 0.015, jitter = 0.08, color = color }
end

--- A tyre that lies on the origin.
function parts.tyre()
  return shape.lathe { { 0.24, 0 }, { 0.44, 0 }, { 0.48, 0.13 }, { 0.43, 0.26 }, { 0.25, 0.26 }, { 0.24, 0 },
    sides = 8, capped = false, jitter = 0.06, color = parts.rubber }
end

--- A flat stain with a wavy edge.
function parts.stain(given)
  local CORNERS = 16
  local roll = chance.dice(given.radius)
  local points, outline = {}, {}
  for i = 1, CORNERS do
    local reach = 1 + 0.18 * math.sin(i * 6 * math.pi / CORNERS) + roll(0.09)
    points[i], outline[i] = curve.around(360 * i / CORNERS, given.radius * reach), i
  end
  return shape.faces { at = given.at, points = points, faces = { outline }, color = given.color, jitter = 0 }
end

return parts
