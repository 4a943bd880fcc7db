-- A sheet of water that falls 3.6 towards +Z. The origin is on the pool, and v runs down it.

local PROFILE = { { 3.6, -2.2 }, { 3.55, -0.8 }, { 3.1, -0.25 }, { 1.8, 0.1 }, { -0.1, 0.35 } }
local sheet = { points = {}, uvs = {}, faces = {}, smooth = true, upward = 0.7, color = { palette.white, palette.water_shallow }, material = "falling_water" }

for i, point in ipairs(PROFILE) do
  for side = -1, 1, 2 do
    table.insert(sheet.points, { side * (0.65 + 0.1 * i), point[1], point[2] })
    table.insert(sheet.uvs, { side * 0.5, i * 0.08 })
  end
  if i > 1 then table.insert(sheet.faces, { 2 * i - 3, 2 * i - 1, 2 * i, 2 * i - 2 }) end
end

return shape.model { occlusion = 0, floor = false, shadows = false, shape.faces(sheet) }
