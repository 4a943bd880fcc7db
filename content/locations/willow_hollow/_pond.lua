-- The pond under the western cliffs, with its willows.

local land = require "_land"
local things = require "_things"

local dry, afloat, round, flowers, weeds = things.dry, things.afloat, things.round, things.flowers, things.weeds
local by_pond = land.by_pond
local pond = things.dressing()

local JETTY = { at = { -14.9, 0 }, half_width = 0.95, length = 4.3 }

--- Keeps people out of the water: round the bank, then out along the jetty and back.
local function waterline()
  local x, z = table.unpack(JETTY.at)
  local north, south, tip = z + JETTY.half_width, z - JETTY.half_width, x - JETTY.length
  local line = { { x - 0.6, north }, { tip, north }, { tip, south }, { x - 0.6, south } }
  for degrees = 120, 435, 15 do table.insert(line, by_pond(degrees, 0.98)) end
  table.insert(line, line[1])
  return line
end

local jetty = model "models/props/jetty" {
  node "Deck" { layer = layers.ground, BoxCollider { size = { 1.5, 0.2, 3.4 }, center = { 0, 0.36, 1.7 } } },
}

--- Clean water falls from this rock; until then a drain pours out beside it.
local SPRING = { at = by_pond(272, 1.16), turn = 92, scale = 1.45 }

local waterfall = model "models/landscape/waterfall" {
  inside "Lip" {
    ParticleEmitter { isPrewarmed = true, rate = 22, boxSize = { 0.8, 0, 0.1 }, lifetime = { 0.85, 0.95 }, speed = { 1.8, 2.2 },
      spread = 4, gravity = 9, size = { 0.14, 0.26 }, startColor = "#FFFFFFD0" },
  },
  inside "Foot" {
    ParticleEmitter { materials = { "materials/smoke" }, isPrewarmed = true, rate = 7, boxSize = { 1.2, 0, 0.6 }, lifetime = { 1, 1.5 },
      speed = { 0.5, 1 }, spread = 60, size = { 0.6, 0.9 }, growth = 1.8, startColor = "#FFFFFF90" },
  },
}

local function at_spring(thing)
  return afloat.place { thing, at = SPRING.at, turn = SPRING.turn, scale = SPRING.scale }
end

local function reeds(degrees, count)
  return dry.cluster { "models/plants/reeds", at = by_pond(degrees, 0.98), radius = 0.5 * math.sqrt(count), count = count }
end

pond.add {
  dry.wall(waterline()),
  afloat.place { jetty, at = JETTY.at, turn = 270, scale = { 1.25, 1, 1.25 } },
  afloat.place { "models/props/rowing_boat", at = { -18.6, 2.3 }, turn = 290, lift = -0.03, scale = 1.15 },
  dry.place { things.square("models/props/bench", 1.5, 0.6), at = by_pond(165, 1.42), turn = 345 },
  dry.place { round("models/rocks/boulder", 0.7), at = by_pond(20, 1.03), turn = 170, scale = 1.3 },
  dry.place { round("models/rocks/boulder", 0.7), at = by_pond(195, 1.02), turn = 20 },
  at_spring(things.crag),
  dry.place { round("models/props/stump", 0.5), at = { -11, 7.5 } },
  dry.cluster { "models/rocks/rock", at = by_pond(60, 1), radius = 0.9, count = 3 },
  dry.cluster { "models/rocks/rock", at = by_pond(140, 1), radius = 0.8, count = 2 },
  dry.cluster { "models/rocks/rock", at = by_pond(245, 1), radius = 1.2, count = 3 },
  reeds(40, 5), reeds(125, 3), reeds(180, 4), reeds(225, 6), reeds(310, 6), reeds(355, 4),
}

pond.add_trees {
  { "willow", -27.5, 11.6, 1.6, 60 }, { "willow", -29.5, -8, 1.35, 320 }, { "willow", -15.5, 9.5, 1.2, 150 },
  { "birch", -26, -18.5, 1.1 }, { "birch", -23.6, -21, 0.9 }, { "cherry", -10.5, 19, 1.1 }, { "oak", -14, -24.6, 1.2 },
}

pond.add_clean {
  at_spring(waterfall),
  afloat.place { "models/plants/lily_pads", at = by_pond(30, 0.7), scale = 1.3 },
  afloat.place { "models/plants/lily_pads", at = by_pond(150, 0.68), turn = 100, scale = 1.3 },
  afloat.place { "models/plants/lily_pads", at = by_pond(215, 0.72), turn = 220, scale = 1.5 },
  afloat.place { "models/plants/lily_pads", at = by_pond(320, 0.6), turn = 300, scale = 1.4 },
  afloat.place { things.playing("models/animals/duck", "Paddle"), at = { -22, -2 }, turn = 110, scale = 1.2 },
  afloat.place { things.playing("models/animals/duck", "Paddle", 1.3), at = { -23, -1.5 }, turn = 130, scale = 0.7 },
  afloat.place { things.playing("models/animals/duck", "Paddle", 0.9), at = { -23.8, -1.9 }, turn = 90, scale = 0.7 },
  dry.place { things.playing("models/animals/sheep", "Graze"), at = { -22, 23.5 }, turn = 120, scale = 1.15 },
  dry.place { things.playing("models/animals/sheep", "Graze", 0.8), at = { -17, 26 }, turn = 230, scale = 1.15 },
  dry.place { things.playing("models/animals/sheep", "Graze", 1.2), at = { -20.4, 24.4 }, turn = 200, scale = 0.75 },
  flowers("lupins", -12.8, 3, 0.9, 2),
  flowers("daisies", -14, -3.2, 1, 3),
  flowers("buttercups", -18, -8, 1.1, 2),
  flowers("lupins", -25, -10, 1, 2),
  flowers("poppies", -21, 13.5, 1.2, 3),
  flowers("poppies", -10.4, -3.6, 0.8, 2),
  flowers("daisies", -9.6, 8.6, 1.1, 2),
  flowers("lupins", -19, -23.4, 1.1, 2),
  things.butterfly(-13, -3),
  things.butterfly(-20, 12),
}

pond.add_dirty {
  afloat.place { "models/waste/outfall", at = by_pond(272, 0.62), turn = 100, scale = 1.35 },
  afloat.place { "models/waste/drum", at = by_pond(140, 0.6), turn = 40, lift = -0.15 },
  afloat.place { "models/waste/drum", at = by_pond(10, 0.5), turn = 200, lift = -0.2 },
  afloat.place { "models/waste/drum", at = by_pond(210, 0.7), turn = 120, lift = -0.1 },
  afloat.place { "models/waste/tyres", at = by_pond(170, 0.3), lift = -0.08 },
  afloat.place { "models/waste/tyres", at = by_pond(50, 0.8), turn = 130, lift = -0.05 },
  things.sludge(-11.5, -6, 1.2),
  weeds(-21, -2, 20, 44),
  things.crow(-24, 2, 8),
}

return pond
