-- The lie of the land, for the ground, the pond and all that stands on them. X is east and Z north.
-- The yard is level at y = 0, the pond lies to its west, and the grove rises behind the house.

local places = require "_places"

local land = { half_size = 48, water_level = -0.4, path_half_width = 1.05 }

--- The edge of where people can walk, clockwise from the gate. Each stretch is closed in its own way.
land.edge = {
  south = { { 33, -14.6 }, { 31, -22 }, { 22, -28 }, { 8, -30 }, { -8, -28 }, { -21, -25 }, { -30, -17 } },
  west = { { -30, -17 }, { -35, -8 }, { -36, 3 }, { -34, 13 } },
  pasture = { { -34, 13 }, { -27, 19 }, { -17, 21 }, { -9, 24 } },
  north = { { -9, 24 }, { -3, 32 }, { 8, 35 }, { 19, 34 } },
  quarry = { { 19, 34 }, { 28, 29 }, { 33, 20 }, { 33, 10 } },
  east = { { 33, 10 }, { 32, 2 }, { 33.5, -4 }, { 33, -9.4 } },
  gate = { { 33, -9.4 }, { 38, -9.4 }, { 38, -14.6 }, { 33, -14.6 } },
}

--- The whole edge as one closed line. The fences and the unseen wall round its corners alike.
land.outline = {}
for _, name in ipairs { "south", "west", "pasture", "north", "quarry", "east", "gate" } do
  local stretch = curve.smooth(land.edge[name], name == "gate" and 1 or 2)
  table.move(stretch, 1, #stretch - 1, #land.outline + 1, land.outline)
end
table.insert(land.outline, land.outline[1])

land.paths = {
  road = curve.smooth({ { 7, -6 }, { 13, -9.5 }, { 21, -12.6 }, { 33, -12 }, { 42, -12 }, { 52, -7 }, { 66, -9 }, { 90, 0 } }, 3),
  door = curve.smooth({ { 8.2, 0 }, { 7.6, -3 }, { 7, -6 }, { 7.8, -11 }, { 6.4, -16 }, { 7, -21 } }, 3),
  pond = curve.smooth({ { 7, -6 }, { 1, -3.6 }, { -6, -3.4 }, { -11, -0.6 }, { -15, 0 } }, 3),
  grove = curve.smooth({ { -3, -3.2 }, { -3.6, 3 }, { -1.4, 10 }, { 3, 16 }, { 10, 18.5 }, { 17, 18 }, { 23, 21 } }, 3),
}

function land.from_path(x, z)
  local nearest = curve.distance({ x, z }, places.arrival.at) - 1.4
  for _, path in pairs(land.paths) do nearest = math.min(nearest, curve.distance_to(path, x, z)) end
  return nearest
end

--- How far beyond the edge a place is; negative within it.
function land.beyond_edge(x, z) return curve.beyond(land.outline, x, z) end

land.pond = { -23, 1 }

--- The point { x, z } at `share` of the way from the pond's middle to its bank, `degrees` east of north.
function land.by_pond(degrees, share)
  local angle = math.rad(degrees)
  local radius = 7.6 + 0.9 * math.cos(2 * angle + 0.6) + 0.7 * math.sin(3 * angle)
  local x, _, z = table.unpack(curve.around(degrees, radius * share))
  return { land.pond[1] + x, land.pond[2] + z }
end

--- Below 1 in the pond, and above 1 around it.
function land.from_pond(x, z)
  local bank = land.by_pond(math.deg(math.atan(x - land.pond[1], z - land.pond[2])), 1)
  return curve.distance({ x, z }, land.pond) / curve.distance(bank, land.pond)
end

--- How far a place is outside an area of `places`; 0 within it.
land.from_area = curve.from_area

local function hill(x, z, at, radius)
  return curve.ease(radius, 0, curve.distance({ x, z }, at))
end

land.mill_hill = { -30, 42 }

--- The rim stays low enough for the sky to show over it, and parts for the road.
local function surrounding_hills(x, z)
  local beyond = land.beyond_edge(x, z)
  local rim = curve.ease(0, 14, beyond) * (2.2 + 1.3 * chance.noise(x, z, 19))
  local downs = curve.ease(14, 60, beyond) * (4.5 + 4.5 * chance.noise(x + 200, z, 31))
  local cliffs = curve.ease(1, 5, beyond) * 2.6 * (hill(x, z, { -40, -2 }, 24) + hill(x, z, { 34, 27 }, 22))
  local pass = 0.15 + 0.85 * curve.ease(3, 18, curve.distance_to(land.paths.road, x, z))
  return (rim + downs + cliffs + 2.5 * hill(x, z, land.mill_hill, 20)) * pass
end

function land.height(x, z)
  local rolling = 0.3 + 0.3 * chance.noise(x, z, 8) + 1.6 * hill(x, z, { 12, 30 }, 24) + 0.9 * hill(x, z, { -22, -22 }, 12)
  local from_pond = land.from_pond(x, z)
  local freedom = curve.ease(0, 7, land.from_area(places.level_ground, x, z)) * curve.ease(1.1, 1.7, from_pond)
  return rolling * freedom + surrounding_hills(x, z) - 1.3 * curve.ease(1.2, 0.62, from_pond)
end

--- The point { x, y, z } on the ground at a spot { x, z }.
function land.position(spot)
  return { spot[1], land.height(spot[1], spot[2]), spot[2] }
end

--- Whether a plant can grow there without being in the way.
function land.is_meadow(x, z)
  return land.from_pond(x, z) > 1.18 and land.from_path(x, z) > land.path_half_width + 0.4 and places.is_free(x, z)
end

local QUARRY = { 27, 22 }

--- The colour of the clean ground.
function land.color(x, z, y)
  local patches = 0.65 * chance.noise(x, z, 9) + 0.35 * chance.noise(x, z, 2.7)
  local lawn = palette.mix(palette.grass, "#8DBB4C", 0.6)
  local grass = patches > 0 and palette.mix(lawn, "#B4CF5C", patches * 1.2) or palette.mix(lawn, palette.grass_dark, -patches * 1.2)
  grass = palette.mix(grass, palette.grass_dark, 0.55 * hill(x, z, { 12, 28 }, 24))
  local earth = palette.shade(palette.path, 0.97 + 0.05 * chance.noise(x, z, 1.7))
  local trodden = palette.mix(grass, earth, curve.ease(0.15, -0.15, land.from_path(x, z) - land.path_half_width))
  local gravel = palette.mix(palette.path, palette.stone_light, 0.55 + 0.3 * chance.noise(x, z, 2))
  trodden = palette.mix(trodden, gravel, curve.ease(6.2, 5, curve.distance({ x, z }, QUARRY) + chance.noise(x, z, 3)))
  local bed = palette.mix(palette.sand, palette.machine, curve.ease(land.water_level, -1.2, y))
  return palette.mix(trodden, bed, curve.ease(1.14, 1.06, land.from_pond(x, z)))
end

return land
