local effects = require "locations/millbrook/_effects"
local gathered = require "locations/millbrook/_gathering"
local gate = require("locations/millbrook/_places").gate.at
local town = require "locations/millbrook/_scenery"

local far = require("locations/millbrook/_plan").half_size
local from, to = { -far, -far }, { far, far }

return location.scene "Millbrook" { data = "locations/millbrook/location", size = 64,
  day.cycle { dirtFog = "TownSmog", Dusk = { always = { "Lamplight" } }, Night = { always = { "Lamplight" } } } {
    Environment { shadowDistance = 30 }, -- The houses hide most of what lies farther.
  },
  require "locations/millbrook/_ground",
  require "locations/millbrook/_travel",
  effects.lamplight, effects.bunting, effects.stone,
  gathered.objects,
  require "locations/millbrook/_storage",
  require "locations/millbrook/_trade",
  require "locations/millbrook/_recycling",
  require "locations/millbrook/_road",
  require "locations/millbrook/_fair",
  require "locations/millbrook/_story",
  require "locations/millbrook/_people",
  -- The films that close the chapters which end here.
  require "cutscenes/chapters/_harvest",
  require "cutscenes/chapters/_neighbours",

  location.zone "Town" { data = "locations/millbrook/zones/town", from = from, to = to,
    look = "TownLook", water = "Waters", fog = { "TownSmog" },
    clean = { town.clean, effects.clean }, dirty = town.dirty,
    node "TownScenery" { StaticBatch {}, town.always },
    effects.waters, gathered.regrowth,
    ground.zone "TownLook" { from = from, to = to, tiled = true, dusts = { "TownScenery", "Trimmings" } },
    ground.smog "TownSmog" { position = { 4, 1.5, 0 }, size = { 44, 1, 30 } },
  },

  location.exit "RoadToWillowHollow" { to = "locations/willow_hollow/location", position = { gate[1] - 1, 0, gate[2] }, size = { 1.5, 4, 5.4 } },
}
