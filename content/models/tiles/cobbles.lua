local parts = require "_parts"

local ROWS, JOINT, CORNER = 7, 0.025, 0.09
local COLORS = { "#D6C09C", "#CCB492", "#C6B59C", "#DCC69E", "#CDAA88", "#C2B198" }
local roll, depth = chance.dice(4), 2 * parts.half / ROWS

--- A stone with one corner knocked off, which takes three triangles.
local function stone(x0, x1, z0, z1)
  local y, cut = 0.015, CORNER * roll(0.9, 1.6)
  local corners = { { x0, z0 }, { x0, z1 }, { x1, z1 }, { x1, z0 } }
  local knocked, outline = roll { 1, 2, 3, 4 }, {}
  for i, corner in ipairs(corners) do
    if i == knocked then
      local before, after = corners[(i + 2) % 4 + 1], corners[i % 4 + 1]
      for _, towards in ipairs { before, after } do
        local along = curve.distance(corner, towards)
        table.insert(outline, { corner[1] + (towards[1] - corner[1]) * cut / along, y, corner[2] + (towards[2] - corner[2]) * cut / along })
      end
    else
      table.insert(outline, { corner[1], y, corner[2] })
    end
  end
  return shape.faces { points = outline, faces = { { 1, 2, 3, 4, 5 } }, color = roll(COLORS), jitter = 0 }
end

local stones = {}
for row = 0, ROWS - 1 do
  local count, z, left = 5 + row % 2, row * depth - parts.half, -parts.half
  for i = 1, count do
    local right = 2 * parts.half * i / count - parts.half + (i < count and roll(0.13) or 0)
    stones[#stones + 1] = stone(left + JOINT, right - JOINT, z + JOINT, z + depth - JOINT)
    left = right
  end
end

return parts.model { parts.sheet(2, function() return "#A38C72" end), stones }
