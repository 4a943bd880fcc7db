local stall = require("_places").trader

return location.object("STATIC_SCENE_120", use "templates/objects/crafting/trader" {
  position = { stall.at[1], 0, stall.at[2] }, rotation = { 0, stall.turn + 180, 0 },
})
