-- The factory seen from outside: it runs on while the player is in the yard, and when one of its
-- storages overflows, black smoke pours from both chimneys, or a foul slick spreads on the river below
-- the old drain, and the trash robots come out.
local land = require "locations/works_yard/_land"

local CHIMNEYS = { { -7, 35, 1 }, { 16.5, 38, 0.85 } } -- As the scenery puts them: x, z and scale.
local DRAIN = { 24, -19.6 }                               -- In front of the outfall's mouth.
local BURST_SECONDS = 8

local function chimney_top(chimney)
  return { chimney[1], land.height(chimney[1], chimney[2]) + 22 * chimney[3], chimney[2] }
end

local function smoke(name, chimney)
  return node(name) { position = chimney_top(chimney),
    ParticleEmitter { materials = { "materials/smoke" }, playsOnEnable = false, duration = BURST_SECONDS, rate = 5,
      lifetime = { 9, 12 }, speed = { 2, 2.6 }, spread = 12, wind = { -1.2, 0, -0.4 }, size = { 3, 4 }, growth = 3.5,
      startColor = "#231E1AE0", fade = { 0.05, 0.75 } },
  }
end

return node "FactoryOutside" {
  FactoryOutside { factoryLocation = "locations/works_hall/location", zone = ref "Riverside",
    air = ref "ChimneySmoke", water = ref "RiverSlick", trashRobots = ref "TrashRobots", countRobots = 3 },
  -- It plays the emitters below it, one on each chimney, and has no smoke of its own.
  node "ChimneySmoke" { ParticleEmitter { materials = { "materials/smoke" }, playsOnEnable = false, duration = BURST_SECONDS, rate = 0 },
    smoke("West", CHIMNEYS[1]), smoke("East", CHIMNEYS[2]),
  },
  node "RiverSlick" { position = { DRAIN[1], land.water_level + 0.04, DRAIN[2] },
    ParticleEmitter { materials = { "materials/smoke" }, playsOnEnable = false, duration = BURST_SECONDS * 1.5, rate = 9,
      boxSize = { 2.5, 0, 1.5 }, lifetime = { 6, 8 }, speed = { 0.1, 0.3 }, spread = 80, wind = { -0.8, 0, 0 },
      size = { 1.6, 2.4 }, growth = 2.2, startColor = "#5F6B3AC8", fade = { 0.1, 0.7 } },
  },
}
