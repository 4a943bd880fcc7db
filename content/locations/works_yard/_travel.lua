local place = require("_places").travel_point

return location.object("STATIC_SCENE_50",
  use "templates/objects/travel_point" { position = require("_land").position(place.at), rotation = { 0, place.turn, 0 } })
