-- The houses, the square, the gardens and the quarry, and what closes them in.

local places = require "_places"
local plan = require "_plan"

local land, brook, edge = scenery.on(plan.height), plan.brook, plan.edge
local town = dressing.on(land)
local round, square, crag = dressing.round, dressing.square, dressing.crag

local function put(thing, x, z, turn, scale) return land.place { thing, at = { x, z }, turn = turn, scale = scale } end

-- Houses

local smoke = inside "ChimneyTop" {
  ParticleEmitter {
    materials = { "materials/smoke" }, isPrewarmed = true,
    rate = 2.5, lifetime = { 4, 5 }, speed = { 0.6, 0.68 }, spread = 8, wind = { 0.3, 0, 0.1 }, flutter = 0.1,
    size = { 0.6, 0.8 }, growth = 3, startColor = "#FFFFFF88", fade = { 0.05, 0.7 },
  },
}

--- A building that stops the camera too, and has no grass under it. It faces along an axis.
local function house(name, width, depth, x, z, turn)
  local footprint = turn % 180 == 0 and { width, depth } or { depth, width }
  return put(model("models/" .. name), x, z, turn) {
    BoxCollider { size = { width + 0.3, 7, depth + 0.5 }, center = { 0, 3.5, 0 } },
    ground.bare { size = footprint },
  }
end

town.add {
  house("town/town_hall", 9, 5, -0.5, 14.2, 180) { node "Tower" { BoxCollider { size = { 3.1, 10, 3.4 }, center = { 0, 5, 2.5 } } } },
  house("town/blue_house", 4.8, 5, -8.6, 13.1, 180),
  house("town/watermill", 5.4, 6, 11.2, 16.6, 180) { inside "Wheel" { ObjectRotation { axis = { 1, 0, 0 }, speed = 28 } } },
  house("town/inn", 8.6, 5.2, -16, 8.7, 180) { smoke },
  house("town/bakery", 5.4, 5, -13.8, -8.6, 0) { smoke },
  house("town/post_office", 4.8, 5, -6.2, -9.1, 0),
  house("town/blue_house", 4.8, 5, 6.2, -9.1, 0) { smoke },
  house("town/yellow_house", 4.8, 5, -15.6, 15.6, 90),
}

-- The square

town.lamps = { { -9.8, -5.2, 30 }, { -4.2, 9.2, 180 }, { 3.2, 9.2, 180 }, { 11.6, -2.6, 0 }, { -2.6, -12.4, 90 }, { 26, 2.6, 200 }, { -18.4, -3.4, 60 } }
for _, lamp in ipairs(town.lamps) do town.add { put(round("models/props/lantern", 0.2), lamp[1], lamp[2], lamp[3], 1.25) } end

local bench, barrel, crate = square("models/props/bench", 1.5, 0.6), round("models/props/barrel", 0.4), square("models/props/crate", 0.7, 0.7)
local table_for_three = round("models/town/parasol_table", 1)

town.add {
  land.place { square("models/town/stall", 3, 2), name = "Stall", at = places.trader.at, turn = places.trader.turn },
  put(barrel, 9.3, 4.6), put(crate, 6.2, 8, 20), put(crate, 7, 8.4, 50),
  put(bench, -9.3, 8, 90), put(bench, -3.4, 10.2, 180), put(bench, -7.2, -5.4, 0), put(bench, 13.2, 6.5, 270), put(bench, 5, -15.5, 290),
  put(square("models/props/cart", 1.5, 2.2), 8.2, -4.4, 290),
  put(round("models/town/post_box", 0.3), -4.3, -6.5, 10),
  put(table_for_three, -16.4, 4), put(table_for_three, -11, 4.2, 40),
  put(barrel, -19.2, 5.6), put(barrel, -20.1, 5.9), put(crate, -17.2, -5.4, 15),
  put("models/town/rosette", places.fountain.at[1], places.fountain.at[2]),
  put(round("models/props/signpost", 0.15), 20.4, -2.7, 10),
  put(round("models/props/signpost", 0.15), -23.4, 2.4, 170),
}

for _, spot in ipairs { { -6, 7.6 }, { -2.8, -5.2 }, { 2.8, -5.2 }, { 12.8, 2.9 }, { -13.6, -4.2 }, { 9, 11.6 } } do
  town.add_reviving("Flowers", { round("models/town/planter", 0.7), at = spot })
end

-- The brook

local function quay(side, from, to) return land.wall { { brook.x + side * 1.8, from }, { brook.x + side * 1.8, to } } end

town.add {
  put(model "models/town/bridge" { layer = layers.ground, MeshCollider { mesh = "models/town/bridge/Body" } }, brook.x, 0),
  put("models/town/sluice", brook.x, brook.from),
  quay(-1, brook.from, -1.9), quay(1, brook.from, -1.9), quay(-1, 1.9, brook.to), quay(1, 1.9, brook.to),
  land.wall { { brook.x - 3.6, 1.9 }, { brook.x + 3.6, 1.9 } }, land.wall { { brook.x - 3.6, -1.9 }, { brook.x + 3.6, -1.9 } },
  land.place { crag, at = { brook.x, brook.to + 1.9 }, turn = 0, scale = { 1.1, 1.2, 1 }, lift = -1 },
  put(crag, brook.x - 3.4, 24.4, 160, 1.3), put(crag, brook.x + 3.5, 24, 200, 1.45),
}

-- The quarry

local function gravel(x, z, radius)
  -- Each lies a little higher than the one south of it, so that they do not flicker where they overlap.
  return put("models/town/gravel", x, z, z * 40, { radius, 1 + z / 10, radius }) { ground.bare { radius = radius * 0.8 } }
end

town.add {
  put(crag, 24, 23, 190, { 1.4, 1.7, 1.3 }), put(crag, 28, 20, 235, { 1.4, 1.9, 1.3 }), put(crag, 30.6, 15, 260, 1.5),
  put(crag, 31, 10, 280, 1.2), put(crag, 30.4, 5.6, 250, 0.85),
  gravel(23, 2.4, 2.6), gravel(23.6, 7.4, 4), gravel(23.6, 14, 4.8),
  put(round("models/rocks/boulder", 0.9), 19.8, 19.4, 40, 1.3), put(round("models/rocks/boulder", 0.7), 27.4, 10.8, 200),
  land.cluster { "models/rocks/rock", at = { 27, 4.4 }, radius = 1, count = 3 },
  land.cluster { "models/rocks/rock", at = { 19.8, 16.6 }, radius = 1, count = 3 },
  land.cluster { "models/rocks/rock", at = { 23.6, 9.6 }, radius = 4.6, count = 16, scale = { 0.2, 0.45 } },
  land.place { square("models/town/ore_tub", 1.1, 1.6), at = { 20.4, 11.4 }, turn = 8 },
  put(crate, 19.2, 8.2, 10),
}

-- Gardens

local function is_lawn(x, z) return plan.tile_at(x, z) == "." end

local function flowers(kind, x, z, radius, count)
  return land.cluster { "models/plants/" .. kind, at = { x, z }, radius = radius, count = count, scale = { 1, 1.35 }, where = is_lawn }
end

local function bushes(x, z, count)
  return land.cluster { round("models/plants/bush", 0.6), at = { x, z }, radius = 0.7 * count ^ 0.5, count = count }
end

town.add_trees {
  { "willow", 10.4, -16.4, 1.1 }, { "cherry", -6.4, -16.6, 1 }, { "cherry", 11.6, -6.6, 0.9 }, { "oak", -21.6, -8.6, 1.15 },
  { "birch", -23, 7.4, 1 }, { "cherry", -22.4, 13.6, 1 }, { "birch", 5.9, 13.4, 1 }, { "oak", 21.8, -16, 1.1 }, { "birch", -12, -17, 1.1 },
}

town.add {
  bushes(-9.8, -8.4, 1), bushes(-10.8, 8.6, 1), bushes(26, -3.8, 2), bushes(-24.4, -4.2, 2), bushes(3, -19.6, 2), bushes(-6, 19, 3),
  put("models/props/washing_line", -14.6, -13.4, 8), put(square("models/props/log_pile", 1.6, 1), 9.6, -10.4, 90),
  put(round("models/farm/haystack", 1), -19.6, -14.4), put(round("models/props/beehive", 0.4), -18.6, -10.6, 60),
}

town.add_clean {
  flowers("poppies", -20, -3, 1.2, 4), flowers("daisies", -24, 4.2, 1.3, 4), flowers("lupins", -3, -7.6, 0.7, 3), flowers("lupins", 3, -7.6, 0.7, 3),
  flowers("buttercups", 12.4, -4, 1.2, 4), flowers("daisies", 3.6, -13, 1.3, 4), flowers("poppies", -3.8, -14, 1.2, 4),
  flowers("buttercups", 19.6, -5, 1.2, 3), flowers("lupins", 12.8, -12, 0.9, 3),
  put("models/plants/rose_bush", 3.6, 10.9), put("models/plants/rose_bush", -5.4, 11, 90),
  put("models/plants/sunflower", -17.4, -6.8, 300), put("models/plants/sunflower", -17.4, -7.8, 280, 1.2),
  land.place { dressing.playing("models/animals/duck", "Paddle"), at = { brook.x + 0.3, -6 }, turn = 160, lift = brook.level },
  land.place { dressing.playing("models/animals/duck", "Paddle", 1.3), at = { brook.x - 0.4, -5 }, turn = 150, scale = 0.65, lift = brook.level },
  land.place { dressing.playing("models/animals/butterfly", "Flutter"), at = { 3.4, -12.6 }, lift = 1.1 },
}

local sludge = model "models/waste/sludge" { ground.bare { radius = 1.4 } }

local function weeds(x, z) return land.cluster { "models/waste/thistle", at = { x, z }, radius = 1.4, count = 3, where = is_lawn } end

town.add_dirty {
  weeds(-20.6, -3.4), weeds(-24, 4.4), weeds(12.4, -4), weeds(3.8, -13), weeds(-4, -14), weeds(19.8, -5), weeds(-18, -12),
  put("models/waste/tyres", 26.4, -13.6), put("models/waste/drum", 25.2, -15.2, 70), put("models/waste/scrap_heap", 33, -8, 30, 1.1),
  put(sludge, -21.4, 3.8, 30), put(sludge, 19.8, -12, 100),
  land.place { "models/waste/outfall", at = { brook.x + 1.3, -9 }, turn = 270, lift = brook.level, scale = 0.8 },
  land.place { dressing.playing("models/animals/crow", "Circle"), at = { 0, 10 }, lift = 8 },
}

-- The edge of town

--- One unseen wall along the stretches in turn.
local function wall_along(stretches)
  local outline = {}
  for _, stretch in ipairs(stretches) do
    for _, point in ipairs(stretch) do
      if #outline == 0 or curve.distance(point, outline[#outline]) > 0 then table.insert(outline, point) end
    end
  end
  return land.wall(outline)
end

local road_out = places.road_out_upriver
local beyond = road_out.at[1] + road_out.size[1]

town.add {
  wall_along { { { -29, -2.7 } }, edge.south, edge.east },
  wall_along { edge.quarry, edge.north, { { -29, 2.7 }, { -29, -2.7 } } },
  -- The lane past the barrier, walled on either side up to the road out.
  land.wall { edge.east[#edge.east], { beyond, -2.2 }, { beyond, 2.2 }, edge.quarry[1] },
  land.fence(edge.south), land.fence(edge.east), land.fence(edge.north),
  land.fence { { 28, 2.2 }, { 28.6, 4.8 } },
  land.fence { { -26.4, 2.7 }, { -33, 2.7 } }, land.fence { { -26.4, -2.7 }, { -33, -2.7 } },
  land.place { "models/props/gateway", at = places.gate.at, turn = places.gate.turn },
  land.place { "models/waste/smokestacks", name = "Works", at = { 92, 0 }, turn = 270, scale = 0.8, lift = -1 },
  put("models/buildings/cottage", -4, -31, 10),
  land.cluster { "models/farm/haystack", at = { 6, -28 }, radius = 3, count = 2 },
  dressing.far_hills(),
}

for _, wood in ipairs {
  { -36, 14, 8, 9 }, { -36, -14, 8, 9 }, { -62, 0, 8, 10 }, { -24, 29, 8, 9 }, { -4, 31, 8, 9 }, { 16, 35, 8, 9 }, { 39, 26, 8, 7 },
  { 42, 11, 6, 5 }, { 39, -17, 8, 9 }, { 22, -32, 8, 9 }, { -22, -29, 8, 9 }, { 72, 9, 5, 5 }, { 72, -9, 5, 5 },
} do
  town.add_wood { at = { wood[1], wood[2] }, radius = wood[3], count = wood[4] }
end

return town
