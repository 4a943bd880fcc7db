-- A disc of glow with a radius of 1, seen along +Z: give it a `RotateToCamera`.

local SIDES = 12
local disc = { points = { { 0, 0, 0 } }, uvs = { { 0, 0 } }, faces = {}, smooth = true, color = palette.lamplight, material = "halo" }
for i = 1, SIDES do
  local angle = 2 * math.pi * i / SIDES
  disc.points[i + 1], disc.uvs[i + 1] = { math.sin(angle), math.cos(angle), 0 }, { 1, 0 }
  disc.faces[i] = { 1, i + 1, i % SIDES + 2 }
end

return shape.model { occlusion = 0, floor = false, shadows = false, jitter = 0, shape.faces(disc) }
