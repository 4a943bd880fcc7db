-- The dead plain over the bunker, as the opening shows it.
local land = {}

function land.height(x, z)
  return 0.5 * chance.noise(x, z, 7) + 5 * chance.noise(x, z, 36) * curve.ease(12, 60, math.abs(x) + 0.2 * z)
end

return land
