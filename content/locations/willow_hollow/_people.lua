-- Oskar stands at the foot of the mill's hill.
local land = require "locations/willow_hollow/_land"
local spot = require("locations/willow_hollow/_places").oskar

local x, z = spot.at[1], spot.at[2]
return use "templates/people/oskar" { position = { x, land.height(x, z), z }, rotation = { 0, spot.turn, 0 } }
