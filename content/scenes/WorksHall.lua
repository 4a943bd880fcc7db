local places = require "locations/works_hall/_places"

local gate = places.exit

return location.scene "WorksHall" { data = "locations/works_hall/location", size = 64,
  require "locations/works_hall/_lighting",
  require "locations/works_hall/_structure",
  require "locations/works_hall/_effects",
  require "locations/works_hall/_pipes",
  require "locations/works_hall/_terminals",
  require "locations/works_hall/_rooms",
  require "locations/works_hall/_machines",
  require "cutscenes/chapters/_computer",
  node "PostEffects" { PostEffect { material = "materials/grade" }, PostEffectSetting {} },

  location.exit "GateToYard" { to = "locations/works_yard/location", position = { gate.at[1], 0, gate.at[2] + 0.7 }, size = { 4, 4, 1 } },
}
