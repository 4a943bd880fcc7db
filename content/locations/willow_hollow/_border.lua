-- What closes the hollow in: fences, cliffs and thickets along the edge, then woods and hills.

local land = require "_land"
local places = require "_places"
local things = require "_things"

local dry, edge = things.dry, land.edge
local border = things.dressing()

--- A stretch of the edge, moved `distance` away from the middle of the hollow.
local function behind(stretch, distance)
  local line = {}
  for i, point in ipairs(curve.smooth(stretch, 2)) do
    line[i] = curve.between({ 0, 0 }, point, 1 + distance / curve.distance({ 0, 0 }, point))
  end
  return line
end

--- Crags that rise and fall along a stretch, with their ledges towards the hollow.
local function cliffs(stretch)
  local crags, roll = {}, chance.dice(stretch[1][1])
  for i, spot in ipairs(curve.spaced(behind(stretch, 2.5), 3.7)) do
    local width, height = roll(1, 1.3), 1.15 + 0.45 * math.sin(i * 1.3) + roll(0.15)
    local inward = math.deg(math.atan(-spot[1], -spot[2]))
    crags[i] = dry.place { things.crag, at = spot, turn = inward + roll(35), scale = { width, height, width }, lift = -0.6 }
  end
  return crags
end

local function pier(x)
  return node "Pier" { layer = layers.ignore_rays, BoxCollider { size = { 0.8, 4, 0.8 }, center = { x, 2, 0 } } }
end

local gateway = model "models/props/gateway" { pier(-2.3), pier(2.3) }

border.add {
  dry.wall(land.outline),
  dry.fence(edge.south),
  dry.fence(edge.pasture),
  dry.fence(edge.east),
  dry.fence { { 33.6, -9.3 }, { 40, -9.2 } },
  dry.fence { { 33.6, -14.7 }, { 40, -14.8 } },
  dry.place { gateway, at = places.gate.at, turn = places.gate.turn },
  cliffs(edge.west),
  cliffs(edge.quarry),
  dry.along { "models/plants/bush", "models/plants/bush", "models/rocks/boulder",
    line = behind(edge.north, 0.9), step = 2, spread = 0.2, scale = { 1.1, 1.5 } },
  dry.along { "models/plants/bush", line = behind(edge.south, 1.8), step = 8, spread = 0.7, scale = { 0.9, 1.5 } },
  dry.along { "models/trees/pine", line = behind(edge.north, 4.5), step = 5.5, spread = 1.2, scale = { 1.1, 1.5 } },
  dry.place { things.playing("models/buildings/windmill", "Turn"), at = land.mill_hill, turn = 140 },
  dry.cluster { "models/farm/haystack", at = { -19, 33 }, radius = 4, count = 3 },
}

local function is_wild(x, z)
  return land.beyond_edge(x, z) > 4 and land.from_path(x, z) > 4
end

local function wood(x, z, radius, count)
  border.add_wood { at = { x, z }, radius = radius, count = count, where = is_wild }
end

wood(-2, 44, 9, 9)
wood(18, 46, 10, 10)
wood(38, 36, 9, 8)
wood(43, 12, 8, 7)
wood(42, -1, 5, 3)
wood(41, -25, 8, 7)
wood(24, -38, 8, 6)
wood(-6, -39, 8, 7)
wood(-33, -29, 9, 8)
wood(-45, -6, 8, 6)
wood(-45, 17, 8, 7)
wood(10, -66, 11, 7)
wood(-56, -56, 13, 7)
wood(-66, 50, 13, 7)
wood(-8, 76, 13, 7)
wood(72, -34, 13, 7)
wood(74, 22, 12, 6)

border.add { dressing.far_hills() }

local soot = ParticleEmitter {
  materials = { "materials/smoke" }, isPrewarmed = true,
  rate = 1.2, lifetime = { 9, 11 }, speed = { 1.3, 1.6 }, spread = 8, wind = { -1.4, 0, 0 },
  size = { 3, 4 }, growth = 3, startColor = "#3E362EB0", fade = { 0.05, 0.7 },
}

local function tip(x, z, scale)
  return dry.place { "models/waste/scrap_heap", at = { x, z }, turn = x * 47, scale = scale, lift = -0.2 }
end

-- Beyond Millbrook, the Works smokes on whatever becomes of the hollow.
border.add {
  dry.place { model "models/waste/smokestacks" { inside "Flue1" { soot }, inside "Flue2" { soot }, inside "Flue3" { soot } },
    at = { 108, -24 }, turn = 280, scale = 0.8 },
}

border.add_dirty {
  tip(9, -34.5, 1.3), tip(-17, -30.5, 1.1), tip(37, 3, 1.2), tip(-14, 27, 1.4), tip(-27, 24, 1), tip(36, -19, 0.9),
}

return border
