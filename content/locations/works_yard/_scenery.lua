-- The factory's front and its yard, the river below, and what closes them in. `always`, `clean` and
-- `dirty` are filled as in kit/dressing.lua; `after_dark` shines at dusk and at night.

local land = require "_land"
local places = require "_places"

local dry, afloat = scenery.on(land.height), scenery.on(function() return land.water_level end)
local yard = dressing.on(dry)
local round, square = dressing.round, dressing.square
local edge = land.edge

local function put(thing, x, z, turn, scale) return dry.place { thing, at = { x, z }, turn = turn, scale = scale } end

--- A model with a box that people and the camera stop at, `size` = { x, y, z } before it turns.
local function solid(name, size, center)
  return model(name) { BoxCollider { size = size, center = center or { 0, size[2] / 2, 0 } } }
end

-- The factory

local hall = places.hall
local gate = places.hall_gate

local soot = ParticleEmitter {
  materials = { "materials/smoke" }, isPrewarmed = true,
  rate = 1.6, lifetime = { 9, 12 }, speed = { 1.2, 1.6 }, spread = 8, wind = { -1.2, 0, -0.4 },
  size = { 2.5, 3.5 }, growth = 3, startColor = "#3E362EC0", fade = { 0.05, 0.7 },
}

local CHIMNEYS = { { -7, 35, 1 }, { 16.5, 38, 0.85 } }

--- The doors stand slid aside in front of the facade, either side of the gate.
local DOOR = { size = { 3.2, 6.4, 1 }, center = { 4.6, 3.2, 0.9 } }

local front = solid("models/works/hall", { 41.6, 18, 26.8 }, { 0, 9, -13 }) {
  shape.each(2, function(i)
    local side = 2 * i - 3
    return node("Door" .. i) { BoxCollider { size = DOOR.size, center = { side * DOOR.center[1], DOOR.center[2], DOOR.center[3] } } }
  end),
}

yard.add {
  put(front, gate.at[1], hall.at[2] - hall.size[2] / 2, 180),
  put("models/works/pipe_run", hall.at[1] + hall.size[1] / 2, 19, 0),
  put("models/works/markings", gate.at[1], gate.at[2] - 2.4, 0),
  put("models/works/tank", 31, 18.5, 200), put("models/works/tank", 37, 13, 250, 0.9),
}
for _, chimney in ipairs(CHIMNEYS) do
  yard.add { put("models/works/chimney", chimney[1], chimney[2], 0, chimney[3]) }
  yard.add_dirty { node "Smoke" { position = { chimney[1], land.height(chimney[1], chimney[2]) + 22 * chimney[3], chimney[2] }, soot } }
end

-- The loading yard, under its gantry

local loading = places.loading_yard
local leg = { 0.9, 3, 5.6 } -- A gantry leg and its foot, which runs along the rails.

local gantry = model "models/works/gantry" {
  shape.each(2, function(i)
    return node("Leg" .. i) { layer = layers.ignore_rays, BoxCollider { size = leg, center = { 14 * i - 21, leg[2] / 2, 0 } } }
  end),
}
local container, rusty = solid("models/works/container", { 2.5, 2.6, 6.1 }), solid("models/works/container_rusty", { 2.5, 2.6, 6.1 })
local crate, barrel = square("models/props/crate", 0.7, 0.7), round("models/props/barrel", 0.4)

yard.add {
  put(gantry, loading.at[1] - 1, loading.at[2], 90),
  put("models/works/crane_rails", loading.at[1] - 1, loading.at[2], 0),
  put(container, 27.4, -4.5, 4), put(rusty, 27.2, 2.5, 358),
  dry.place { model "models/works/container", at = { 27.3, -4.3 }, turn = 2, lift = 2.6 },
  put(rusty, 20.5, -10.2, 80),
  put(crate, 17.5, -3, 10), put(crate, 18.3, -3.4, 40), dry.place { crate, at = { 17.9, -3.2 }, turn = 25, lift = 0.71 },
  put(crate, 24.5, 8.4, 70), put(barrel, 23.4, 9.4), put(barrel, 22.6, 8.8),
  put(square("models/props/cart", 1.5, 2.2), 16.6, 6.6, 300),
}

-- Ilya's caravan and its corner

local caravan = places.caravan

yard.add {
  put(solid("models/works/caravan", { 4.8, 2.8, 2.4 }), caravan.at[1], caravan.at[2], caravan.turn),
  put(square("models/props/bench", 1.5, 0.6), -21.5, 15.6, 200),
  put(round("models/props/barrel", 0.4), -27.8, 12.6), put(crate, -27.4, 11.6, 30),
  put(square("models/props/log_pile", 1.6, 1), -29.4, 14.2, 70),
  put("models/props/washing_line", -18.6, 16.4, 175),
}

-- The edge: the brick wall in the east, fences in the west and along the river, woods and hills

--- The brick wall along a line, one stretch every 4 or so. The unseen wall round the edge stops people.
local function brick_wall(line)
  local nodes = {}
  local posts = curve.spaced(line, 4)
  for i = 1, #posts - 1 do
    local foot, next_foot = posts[i], posts[i + 1]
    local aim = curve.aim({ foot[1], 0, foot[2] }, { next_foot[1], 0, next_foot[2] })
    nodes[#nodes + 1] = dry.place { "models/works/wall", at = foot, turn = aim[2] - 90,
      scale = { curve.distance(foot, next_foot) / 4, 1, 1 }, lift = -0.1 }
  end
  return nodes
end

--- A stretch of the edge, moved `distance` farther from `centre`.
local function behind(stretch, distance, centre)
  local line, middle = {}, centre or { 0, 0 }
  for i, point in ipairs(curve.smooth(stretch, 2)) do
    line[i] = curve.between(middle, point, 1 + distance / curve.distance(middle, point))
  end
  return line
end

yard.add {
  dry.wall(land.outline),
  brick_wall(edge.east),
  dry.fence(edge.west), dry.fence(edge.corner),
  dry.fence(edge.bank),
  dry.fence { { -34, -14.6 }, { -36, -10.4 }, { -44, -10.4 } }, dry.fence { { -36, -3.6 }, { -44, -3.6 } },
  put(round("models/props/signpost", 0.15), -33.2, -2.6, 80),
  dry.along { "models/plants/bush", "models/plants/bush", "models/rocks/boulder",
    line = behind(edge.west, 1.2, { -10, 0 }), step = 2.2, spread = 0.3, scale = { 1, 1.4 } },
  dry.along { "models/plants/bush", line = behind(edge.corner, 1.2, { -10, 0 }), step = 2.5, spread = 0.3, scale = { 1, 1.4 } },
  dry.along { "models/trees/pine", line = behind(edge.west, 5, { -10, 0 }), step = 5, spread = 1.2, scale = { 1.1, 1.5 } },
  dry.along { "models/trees/pine", line = behind(edge.east, 4, { 0, 0 }), step = 5.5, spread = 1, scale = { 1.1, 1.5 } },
  dry.place { dressing.crag, at = { -40, 6 }, turn = 80, scale = { 1.4, 1.6, 1.3 }, lift = -0.6 },
  dry.place { dressing.crag, at = { -39, 13 }, turn = 120, scale = 1.5, lift = -0.6 },
  dry.place { dressing.crag, at = { 37, -6 }, turn = 260, scale = 1.4, lift = -0.6 },
  dressing.far_hills(),
}

--- The point on the river's bank at `x`, where the water is `share` of its half width from its middle;
--- `side` is 1 for the north bank and -1 for the south.
local function by_river(x, side, share)
  local middle, nearest = 0, math.huge
  for z = -60, 0, 0.25 do
    local away = land.from_river(x, z)
    if away < nearest then middle, nearest = z, away end
  end
  local z = middle
  while land.across_river(x, z) < share do z = z + side * 0.1 end
  return { x, z }
end

local function reeds(x, side, count)
  return dry.cluster { "models/plants/reeds", at = by_river(x, side, 1.02), radius = 0.5 * math.sqrt(count), count = count, lift = -0.05 }
end

yard.add { reeds(-30, 1, 4), reeds(-18, 1, 5), reeds(-3, 1, 3), reeds(12, 1, 5), reeds(26, 1, 4), reeds(-24, -1, 6), reeds(4, -1, 5), reeds(20, -1, 4) }

local function is_wild(x, z)
  return land.beyond_edge(x, z) > 4 and land.across_river(x, z) > 1.5 and land.from_path(x, z) > 5
    and land.from_area(hall, x, z) > 3
end

for _, wood in ipairs {
  { -50, 10, 9, 9 }, { -46, 28, 9, 8 }, { -26, 30, 9, 8 }, { -12, 44, 10, 9 }, { 22, 50, 10, 8 }, { 44, 30, 9, 8 },
  { 46, 4, 8, 7 }, { 48, -14, 8, 6 }, { 26, -38, 10, 9 }, { 2, -40, 10, 9 }, { -22, -38, 10, 9 }, { -46, -40, 10, 7 },
  { -70, 16, 12, 7 }, { 70, 30, 12, 7 }, { -4, -66, 12, 7 }, { 40, -60, 12, 6 },
} do
  yard.add_wood { at = { wood[1], wood[2] }, radius = wood[3], count = wood[4], where = is_wild }
end

yard.add_trees {
  { "oak", -30, 6, 1.15 }, { "birch", -27, -1.5, 1 }, { "birch", -31.5, 0.8, 0.9 }, { "cherry", -12.6, 12.4, 1 },
  { "willow", -23, -15, 1.2, 40 }, { "birch", 29.5, -10, 1 }, { "oak", -6.5, -15.4, 1 }, { "willow", 15, -16.3, 1.1, 200 },
}

-- Lamps along the way in

local LANTERNS = { { -30, -3.4, 190 }, { -17, -0.6, 200 }, { -5, 11.2, 150 }, { 15.5, 11.6, 200 }, { -14, -12.6, 20 } }

local glows = {}
for _, lantern in ipairs(LANTERNS) do
  local x, z, turn = table.unpack(lantern)
  local arm = curve.around(turn, 0.72)
  yard.add { put(round("models/props/lantern", 0.2), x, z, turn, 1.25) }
  glows[#glows + 1] = model "models/props/halo" { position = { x + arm[1], 2.18, z + arm[3] }, RotateToCamera {},
    #glows < 3 and Light { type = "Point", color = "#FFD18C", intensity = 4, range = 11 } }
end
yard.after_dark = node "Lamplight" { active = false, glows,
  node "GateLight" { position = { gate.at[1], 5, gate.at[2] - 2 }, Light { type = "Point", color = "#FFC670", intensity = 3, range = 12 } },
}

-- Polluted, and clean

local sludge = model "models/waste/sludge" { ground.bare { radius = 1.4 } }
local OUTFALL = { 24, -18.6 } -- Where the hall's old drain still spills into the river.

local function weeds(x, z, radius, count)
  return dry.cluster { "models/waste/thistle", at = { x, z }, radius = radius, count = count, scale = { 0.7, 1.4 }, where = land.is_meadow }
end

local function flowers(kind, x, z, radius, count)
  return dry.cluster { "models/plants/" .. kind, at = { x, z }, radius = radius, count = count, scale = { 0.95, 1.35 }, where = land.is_meadow }
end

yard.add_dirty {
  put("models/waste/scrap_heap", 30.5, -8, 200, 1.2), put("models/waste/scrap_heap", -30, 11, 30, 0.9),
  put("models/waste/tyres", -8, 15.2, 40), put("models/waste/drum", 24.3, -12, 70), put("models/waste/drum", 25.1, -12.7, 10),
  put(sludge, -3, -10.5, 30), put(sludge, 12, 3, 100), put(sludge, -24, 4, 60),
  afloat.place { "models/waste/outfall", at = OUTFALL, turn = 190, scale = 1.2 },
  node "Spill" { position = { OUTFALL[1], land.water_level + 0.05, OUTFALL[2] - 1 },
    ParticleEmitter { materials = { "materials/smoke" }, isPrewarmed = true, rate = 6, boxSize = { 0.8, 0, 0.5 }, lifetime = { 1.5, 2.2 },
      speed = { 0.2, 0.4 }, spread = 50, size = { 0.5, 0.8 }, growth = 1.6, startColor = "#9A9452A0", fade = { 0.1, 0.6 } },
  },
  afloat.place { "models/waste/drum", at = { 2, -23 }, turn = 40, lift = -0.15 },
  afloat.place { "models/waste/tyres", at = { -14, -22 }, lift = -0.08 },
  weeds(-29, 3, 4, 12), weeds(-14, -14, 3, 8), weeds(-26, -12, 3, 8), weeds(8, -16, 3, 6), weeds(-12, 15, 2, 5),
  dry.place { dressing.playing("models/animals/crow", "Circle"), at = { 4, 2 }, lift = 11 },
  dry.place { dressing.playing("models/animals/crow", "Circle", 1.2), at = { -18, -6 }, lift = 8 },
}

yard.add_clean {
  flowers("daisies", -29, 2, 2, 6), flowers("poppies", -26, -8.6, 1.5, 5), flowers("lupins", -12.5, 13, 1.2, 4),
  flowers("buttercups", -20, -13.6, 1.6, 5), flowers("daisies", 4, -15.5, 1.4, 4), flowers("poppies", 19, -14.4, 1.4, 4),
  flowers("lupins", -30, 13.4, 1, 3), flowers("buttercups", 29, -7, 1.2, 3),
  afloat.place { "models/plants/lily_pads", at = { -20, -21.5 }, scale = 1.3 }, afloat.place { "models/plants/lily_pads", at = { 8, -26.5 }, turn = 100, scale = 1.4 },
  afloat.place { dressing.playing("models/animals/duck", "Paddle"), at = { -6, -23 }, turn = 270, scale = 1.2 },
  afloat.place { dressing.playing("models/animals/duck", "Paddle", 1.3), at = { -4.8, -23.6 }, turn = 260, scale = 0.7 },
  dry.place { dressing.playing("models/animals/butterfly", "Flutter"), at = { -27, 0 }, lift = 1.1 },
  dry.place { dressing.playing("models/animals/butterfly", "Flutter", 1.2), at = { -18, -12 }, lift = 1.1 },
}

return yard
