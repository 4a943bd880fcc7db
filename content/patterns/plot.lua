-- One plot of raked earth, darker towards its edges.
local WIDTH, FURROWS = 32, 4
local roll, shades = chance.dice(3), {}

for texel = 0, WIDTH * WIDTH - 1 do
  local x, y = (texel % WIDTH + 0.5) / WIDTH, (texel // WIDTH + 0.5) / WIDTH
  local furrow = math.cos(2 * math.pi * FURROWS * y + 0.6 * math.sin(4 * math.pi * x))
  local from_edge = math.min(x, 1 - x, y, 1 - y)
  shades[texel + 1] = (0.87 - 0.09 * furrow + roll(0.04)) * math.min(1, 0.68 + 4 * from_edge)
end

return Pattern { width = WIDTH, shades = shades }
