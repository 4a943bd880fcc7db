-- The disc of light in the time machine, facing +Z. Its texture is wound into a spiral, so that
-- sliding it draws the eye inwards.

local RADIUS, RINGS, SPOKES, TWIST = 2.15, 8, 24, 0.55
local disc = { points = {}, colors = {}, uvs = {}, faces = {}, twoSided = true, smooth = true, material = "whirl" }

local function color(share)
  if share < 0.45 then return palette.mix("#D8FFFF", "#7FF0E4", share / 0.45) end
  return palette.mix("#7FF0E4", "#5A6FE8", (share - 0.45) / 0.55)
end

for ring = 0, RINGS do
  for spoke = 0, SPOKES do
    local share, angle = (ring + 0.01) / RINGS, 2 * math.pi * spoke / SPOKES
    table.insert(disc.points, { RADIUS * share * math.cos(angle), RADIUS * share * math.sin(angle), 0 })
    table.insert(disc.colors, color(share))
    table.insert(disc.uvs, { spoke / SPOKES + TWIST * share, share * 0.3 })
    local here = #disc.points
    if ring > 0 and spoke > 0 then table.insert(disc.faces, { here - SPOKES - 2, here - 1, here, here - SPOKES - 1 }) end
  end
end

return shape.model { occlusion = 0, floor = false, shadows = false, jitter = 0, shape.faces(disc) }
