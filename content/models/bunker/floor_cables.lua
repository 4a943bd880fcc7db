-- The cables that lie about the hall, in the hall's own place.

local parts = require "_parts"

local function cable(color, line)
  local tube = { radius = 0.07, steps = 4, sides = 5, color = color }
  for i, spot in ipairs(line) do tube[i] = { spot[1], 0.04, spot[2] } end
  return shape.tube(tube)
end

return shape.model { occlusion = 0.3, shadows = false,
  cable(palette.roof, { { 6.8, 15.5 }, { 5.4, 16.6 }, { 5.8, 18.6 }, { 4.8, 20.4 }, { 4, 22.2 } }),
  cable(parts.dark, { { 6.8, 16.2 }, { 6.2, 17.6 }, { 6.5, 19.8 }, { 5.4, 21.6 }, { 4.2, 22.6 } }),
  cable(palette.blue, { { -7.6, 17.8 }, { -6.2, 18 }, { -5.8, 20 }, { -4.8, 21 }, { -4, 22.4 } }),
  cable(palette.brass, { { -7.6, 19.4 }, { -6.4, 19.2 }, { -5, 18.2 }, { -4.2, 18.4 }, { -3.4, 17.8 } }),
}
