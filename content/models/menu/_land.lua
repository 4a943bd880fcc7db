-- The lie of the land behind the main menu, for the ground, the pond and all that stands on them.

local land = {
  eye = { 0, 5.8, -19 },
  water_level = -0.3,
  house = { 7.6, 8 },
  garden = { 7.4, -0.6 },
  path = curve.smooth({ { 7.2, 6 }, { 5.6, 3.4 }, { 4.2, 0.4 }, { 3.7, -3 }, { 2.4, -6 }, { 2.6, -11 } }, 4),
  lane = curve.smooth({ { 5.6, 3.6 }, { 2.6, 6.2 }, { 0.4, 11 }, { 1.6, 18 }, { -1.5, 28 }, { -1, 37 }, { -4.6, 45 } }, 4),
}

--- Below 1 in the pond, and above 1 around it.
function land.from_pond(x, z)
  local main = math.sqrt(((x + 2.6) / 4.9) ^ 2 + ((z + 0.2) / 4.2) ^ 2)
  local bay = math.sqrt(((x + 6.2) / 3.4) ^ 2 + ((z + 2.2) / 2.4) ^ 2)
  return math.min(main, bay) + 0.08 * chance.noise(x, z, 2.6)
end

function land.from_path(x, z)
  return math.min(curve.distance_to(land.path, x, z), curve.distance_to(land.lane, x, z))
end

local function hill(x, z, at_x, at_z, radius)
  return curve.ease(radius, 0, curve.distance({ x, z }, { at_x, at_z }))
end

function land.height(x, z)
  local rolling = 0.16 * chance.noise(x, z, 5) + 1.3 * chance.noise(x, z, 17) * curve.ease(14, 45, z)
  local hills = 2.6 * hill(x, z, -22, 18, 20) + 4.6 * hill(x, z, 30, 30, 27) + 6.5 * hill(x, z, -34, 66, 30) + 1.2 * hill(x, z, -5, 47, 12)
    + 7.5 * hill(x, z, 34, 88, 42) + 10 * hill(x, z, -66, 86, 52) + 10 * hill(x, z, 92, 100, 55)
  local yard = curve.ease(9.5, 4.6, curve.distance({ x, z }, land.house))
  local dry = (0.1 + rolling + hills) * (1 - yard) + 0.7 * yard
  local basin = curve.ease(1.3, 0.6, land.from_pond(x, z))
  return dry * (1 - basin) - 1.2 * basin
end

--- 1 in the wheat below the mill, and 0 outside it.
function land.in_wheat(x, z)
  return curve.ease(1, 0.9, math.max(math.abs(x - 8 + (z - 36) * 0.2) / 6.5, math.abs(z - 36) / 10))
end

--- Whether a plant can grow there.
function land.is_meadow(x, z)
  return land.from_pond(x, z) > 1.2 and land.from_path(x, z) > 1.05
    and curve.distance({ x, z }, land.garden) > 2.4 and curve.distance({ x, z }, land.house) > 2.8
end

return land
