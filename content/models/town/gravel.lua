-- A trodden patch with a radius of about 1, to be stretched over level ground.

local CORNERS = 22
local patch = { points = { { 0, 0.02, 0 } }, faces = {}, colors = { palette.mix(palette.path, palette.stone, 0.45) }, material = "ground", jitter = 0, smooth = true }
for i = 1, CORNERS do
  patch.points[i + 1] = curve.around(360 * i / CORNERS, 1 + 0.07 * math.sin(i * 1.7) + 0.05 * math.sin(i * 0.86), 0.02)
  patch.colors[i + 1] = palette.path
  patch.faces[i] = { 1, i + 1, i % CORNERS + 2 }
end

return shape.model { occlusion = 0, shadows = false, shape.faces(patch) }
