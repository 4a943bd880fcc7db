-- The lie of the land at the Works. X is east and Z north. The yard is level at y = 0 between the
-- factory's facade in the north and the river in the south; hills close the west and the east, and
-- part for the road that comes up from Millbrook.

local places = require "_places"

local land = { half_size = 48, water_level = -0.5, road_half_width = 2 }

--- The edge of where people can walk, clockwise from the road. Each stretch is closed in its own way.
land.edge = {
  west = { { -36, -3.6 }, { -35, 4 }, { -33, 11 }, { -29, 16.5 } },
  corner = { { -29, 16.5 }, { -22, 18.5 }, { -15.5, 17.5 } },
  facade = { { -15.5, 17.5 }, { -15.5, 16 }, { 25.5, 16 } },
  east = { { 25.5, 16 }, { 30, 13 }, { 33, 5 }, { 33.5, -4 }, { 32, -12.5 } },
  bank = { { 32, -12.5 }, { 22, -16.4 }, { 10, -18.4 }, { -4, -17.6 }, { -16, -17 }, { -28, -17.4 }, { -34, -14.6 } },
  road = { { -34, -14.6 }, { -36, -10.4 }, { -42, -10.4 }, { -42, -3.6 }, { -36, -3.6 } },
}

--- The whole edge as one closed line.
land.outline = {}
for _, name in ipairs { "west", "corner", "facade", "east", "bank", "road" } do
  local stretch = land.edge[name]
  table.move(stretch, 1, #stretch - 1, #land.outline + 1, land.outline)
end
table.insert(land.outline, land.outline[1])

--- The road in from the west, and the lanes worn across the yard from it.
land.paths = {
  road = curve.smooth({ { -90, -9 }, { -60, -7.5 }, { -42, -7 }, { -31, -7 }, { -22, -4 }, { -10, 1 }, { 5, 6 }, { 5, 12 } }, 3),
  travel = curve.smooth({ { -22, -4 }, { -23, 1.5 } }, 1),
  station = curve.smooth({ { -18, -2.6 }, { -13, -6.4 } }, 1),
}

--- The paved forecourt before the facade, and the loading yard east of it.
land.paving = {
  { at = { 4, 8 }, size = { 40, 20 } },
  { at = { 21, 0 }, size = { 16, 20 } },
}

function land.from_path(x, z)
  local nearest = math.huge
  for _, path in pairs(land.paths) do nearest = math.min(nearest, curve.distance_to(path, x, z)) end
  return nearest
end

--- How far a place is outside an area of `places`; 0 within it.
land.from_area = curve.from_area

function land.from_paving(x, z)
  local nearest = math.huge
  for _, area in ipairs(land.paving) do nearest = math.min(nearest, land.from_area(area, x, z)) end
  return nearest
end

--- How far beyond the edge a place is; negative within it.
function land.beyond_edge(x, z) return curve.beyond(land.outline, x, z) end

local river = places.river
land.river = curve.smooth(river.line, 4)
land.river_half_width = river.width / 2

--- How far a place is from the river's middle.
function land.from_river(x, z) return curve.distance_to(land.river, x, z) end

--- Below 1 in the river, and above 1 beside it.
function land.across_river(x, z) return land.from_river(x, z) / land.river_half_width end

local function hill(x, z, at, radius)
  return curve.ease(radius, 0, curve.distance({ x, z }, at))
end

--- The hills stand back from the river, which leaves the yard in a gorge of its own, and part for
--- the road.
local function surrounding_hills(x, z)
  local beyond = land.beyond_edge(x, z)
  local rim = curve.ease(0, 12, beyond) * (2.6 + 1.4 * chance.noise(x, z, 17))
  local downs = curve.ease(10, 56, beyond) * (6 + 5 * chance.noise(x + 120, z, 29))
  local crests = curve.ease(2, 8, beyond) * (4 * hill(x, z, { -44, 20 }, 22) + 3 * hill(x, z, { 42, 14 }, 20) + 5 * hill(x, z, { 4, -44 }, 26))
  local valley = curve.ease(land.river_half_width + 1, land.river_half_width + 14, land.from_river(x, z))
  local pass = 0.12 + 0.88 * curve.ease(3, 16, curve.distance_to(land.paths.road, x, z))
  local under_hall = curve.ease(0, 6, land.from_area(places.hall, x, z))
  return (rim + downs + crests) * valley * pass * under_hall
end

function land.height(x, z)
  local across = land.across_river(x, z)
  local outside = curve.ease(0, 3, land.beyond_edge(x, z))
  local bumps = (0.25 + 0.25 * chance.noise(x, z, 7)) * outside
  local bed = 1.7 * curve.ease(1.25, 0.45, across)
  return bumps + surrounding_hills(x, z) - bed
end

--- The point { x, y, z } on the ground at a spot { x, z }.
function land.position(spot)
  return { spot[1], land.height(spot[1], spot[2]), spot[2] }
end

--- Whether a plant can grow there: on grass, off the paving, the paths and the places people use.
function land.is_meadow(x, z)
  return land.from_paving(x, z) > 1 and land.from_path(x, z) > land.road_half_width + 0.6
    and land.across_river(x, z) > 1.3 and places.is_free(x, z)
end

--- The colour of the clean ground.
function land.color(x, z, y)
  local patches = 0.65 * chance.noise(x, z, 8) + 0.35 * chance.noise(x, z, 2.5)
  local lawn = palette.mix(palette.grass, "#8DBB4C", 0.5)
  local grass = patches > 0 and palette.mix(lawn, "#B4CF5C", patches * 1.1) or palette.mix(lawn, palette.grass_dark, -patches * 1.2)
  local concrete = palette.mix("#B9B3A6", "#9E998F", 0.5 + 0.5 * chance.noise(x, z, 3))
  concrete = palette.mix(concrete, "#CFC8B6", curve.ease(0.3, 0.9, chance.noise(x + 40, z, 1.3)))
  local paved = palette.mix(grass, concrete, curve.ease(0.9, 0.1, land.from_paving(x, z) + 0.5 * chance.noise(x, z, 1.1)))
  local earth = palette.shade(palette.path, 0.92 + 0.06 * chance.noise(x, z, 1.7))
  local trodden = palette.mix(paved, earth, curve.ease(0.2, -0.2, land.from_path(x, z) - land.road_half_width))
  local bed = palette.mix(palette.sand, palette.stone_dark, curve.ease(land.water_level, -1.5, y))
  return palette.mix(trodden, bed, curve.ease(1.35, 1.1, land.across_river(x, z)))
end

return land
