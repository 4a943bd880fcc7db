local land = require "locations/willow_hollow/_land"
local places = require "locations/willow_hollow/_places"

local road_out = places.road_out.at

return location.scene "WillowHollow" { data = "locations/willow_hollow/location", size = 2 * land.half_size,
  day.cycle {
    dirtFog = "YardSmog",
    Dusk = { always = { "Lamplight" } },
    Night = { always = { "Lamplight" }, clean = { "Fireflies" } },
  },
  require("locations/willow_hollow/_lamps").after_dark,

  ground.terrain "models/hollow/ground",
  model "models/hollow/downs",
  require "locations/willow_hollow/_building_plot",
  require "locations/willow_hollow/_garden",
  require "locations/willow_hollow/_garden_zone",
  require "locations/willow_hollow/_gathering",
  require "locations/willow_hollow/_storage",
  require "locations/willow_hollow/_travel",
  require "locations/willow_hollow/_lookout",
  require "locations/willow_hollow/_story",
  require "locations/willow_hollow/_grove_cleaners",
  require "locations/willow_hollow/_zones",
  require "locations/willow_hollow/_crafting",
  require "locations/willow_hollow/_orders",
  require "locations/willow_hollow/_people",
  -- The films that close the chapters which end here.
  require "cutscenes/chapters/_yard",
  require "cutscenes/chapters/_home",

  location.exit "RoadToMillbrook" { to = "locations/millbrook/location",
    position = { road_out[1], -1, road_out[2] }, size = { places.road_out.size[1], 5, places.road_out.size[2] } },
}
