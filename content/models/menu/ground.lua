local land = require "_land"

--- Spreads the unit square into a fan in front of the camera, wide enough for 21:9. It starts
--- from a little below, under the foot of a picture as tall as a phone held upright.
local function fan(across, away)
  local distance = 9 * math.exp(1.6 * away + 1.2 * away ^ 4)
  return (0.7 * across + 0.3 * across ^ 3) * (0.85 * distance + 3), land.eye[3] + distance
end

local function color(x, z, y)
  local patches = 0.7 * chance.noise(x, z, 6) + 0.3 * chance.noise(x, z, 1.9)
  local lawn = palette.mix(palette.grass, "#8DBB4C", 0.6)
  local grass = patches > 0 and palette.mix(lawn, "#B4CF5C", patches * 1.3) or palette.mix(lawn, palette.grass_dark, -patches * 1.2)
  grass = palette.mix(grass, palette.grass_dark, 0.6 * curve.ease(-3.5, -8, z))
  grass = palette.mix(grass, palette.straw, land.in_wheat(x, z))
  local edge = 0.15 * chance.noise(x, z, 0.9)
  local trodden = palette.mix(grass, palette.path, curve.ease(0.95, 0.68, land.from_path(x, z) + edge))
  local bed = palette.mix(palette.sand, palette.machine, curve.ease(land.water_level, -1.1, y))
  return palette.mix(trodden, bed, curve.ease(1.15, 1.08, land.from_pond(x, z)))
end

return shape.model { occlusion = 0, shadows = false,
  shape.ground { from = { -1, -0.5 }, to = { 1, 1 }, step = { 1 / 26, 1 / 34 }, warp = fan, height = land.height, color = color },
}
