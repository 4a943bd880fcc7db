local land = require "locations/works_yard/_land"
local places = require "locations/works_yard/_places"
local story = require "locations/works_yard/_story"
local yard = require "locations/works_yard/_scenery"

local FAR = land.half_size
local from, to = { -FAR, -FAR }, { FAR, FAR }
local road, gate = places.road_from_millbrook, places.hall_gate

--- The gate's trigger stands across its mouth, in front of the facade.
local GATE_TRIGGER = { 4.4, 4, 1.2 }

return location.scene "WorksYard" { data = "locations/works_yard/location", size = 2 * FAR,
  day.cycle { dirtFog = "RiversideSmog", Dusk = { always = { "Lamplight" } }, Night = { always = { "Lamplight" } } },
  yard.after_dark,

  ground.terrain "models/works/ground",
  model "models/works/country",
  require "locations/works_yard/_travel",
  require "locations/works_yard/_gathering",
  require "locations/works_yard/_recycling",
  story.gate, story.guards,
  require "locations/works_yard/_trash_robots",
  require "locations/works_yard/_factory",
  -- The guards before the hall, and the robot that talks at the gate.
  require "locations/works_yard/_guards",
  -- The end of the story.
  require "cutscenes/chapters/_ending",

  location.zone "Riverside" { data = "locations/works_yard/zones/riverside", from = from, to = to,
    look = "RiversideLook", water = "RiverWater", fog = { "RiversideSmog" },
    clean = yard.clean, dirty = yard.dirty,
    node "RiversideScenery" { StaticBatch {}, yard.always },
    model "models/works/river" { name = "RiverWater", ground.water { "RiverWater" } },
    ground.zone "RiversideLook" { from = from, to = to, dusts = { "RiversideScenery" } },
    ground.smog "RiversideSmog" { position = { -2, 1.5, -2 }, size = { 60, 1, 30 } },
  },

  location.exit "RoadToMillbrook" { to = "locations/millbrook/location",
    position = { road.at[1], 0, road.at[2] }, size = { road.size[1], 4, road.size[2] } },
  location.exit "HallGate" { to = "locations/works_hall/location",
    position = { gate.at[1], 0, gate.at[2] - GATE_TRIGGER[3] / 2 }, size = GATE_TRIGGER },
}
