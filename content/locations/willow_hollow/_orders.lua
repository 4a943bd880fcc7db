-- The order board, by the path from the time machine up into the yard.
local place = require("_places").order_board
local dry = require("_things").dry

return location.object("STATIC_SCENE_90",
  dry.place { use "templates/objects/order_board", at = place.at, turn = place.turn })
