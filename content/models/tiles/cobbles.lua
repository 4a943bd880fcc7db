local parts = require "_parts"

local ROWS, JOINT, CORNER = 7, 0.025, 0.09
local COLORS = { "#D6C09C", "#CCB492", "#C6B59C", "#DCC69E", "#CDAA88", "#C2B198" }
local roll, depth = chance.dice(4), 2 * parts.half / ROWS

--- A stone with two opposite corners knocked off.
local function stone(x0, x1, z0, z1)
  local y, cut = 0.015, CORNER * roll(0.7, 1.4)
  local outline = roll { true, false }
    and { { x0 + cut, y, z0 }, { x0, y, z0 + cut }, { x0, y, z1 }, { x1 - cut, y, z1 }, { x1, y, z1 - cut }, { x1, y, z0 } }
    or { { x0, y, z0 }, { x0, y, z1 - cut }, { x0 + cut, y, z1 }, { x1, y, z1 }, { x1, y, z0 + cut }, { x1 - cut, y, z0 } }
  return shape.faces { points = outline, faces = { { 1, 2, 3, 4, 5, 6 } }, color = roll(COLORS), jitter = 0 }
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
