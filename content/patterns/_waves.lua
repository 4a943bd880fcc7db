--- A seamless pattern of random waves. `shade` turns their sum, from about -1 to 1, into a grey.
return function(seed, shade)
  local WIDTH, COUNT = 64, 14
  local roll, waves, shades = chance.dice(seed), {}, {}
  for i = 1, COUNT do waves[i] = { math.floor(roll(-5, 6)), math.floor(roll(1, 6)), roll(math.pi) } end
  for texel = 0, WIDTH * WIDTH - 1 do
    local sum = 0
    for _, wave in ipairs(waves) do
      sum = sum + math.sin(2 * math.pi * (wave[1] * (texel % WIDTH) + wave[2] * (texel // WIDTH)) / WIDTH + wave[3])
    end
    shades[texel + 1] = shade(sum / math.sqrt(COUNT) / 1.6)
  end
  return Pattern { width = WIDTH, shades = shades }
end
