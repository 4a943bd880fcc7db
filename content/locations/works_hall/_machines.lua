-- The factory's own machines, at the far end of the main hall: the filter line, and the sludge tank
-- and slag skip that take its waste. They face down the hall, towards the gate.
local places = require "locations/works_hall/_places"
local storages = places.storages

local function standing(place, object)
  return object { position = { place.at[1], 0, place.at[2] }, rotation = { 0, place.turn, 0 } }
end

return node "Machines" {
  location.object("STATIC_SCENE_40", standing(places.production, use "templates/objects/factory/production" {
    FactoryProductionObject { storageObjects = { ref "Storage1", ref "Storage2" } },
  })),
  location.object("STATIC_SCENE_41", standing(storages[1], use "templates/objects/factory/storage/sludge_tank" { name = "Storage1" })),
  location.object("STATIC_SCENE_42", standing(storages[2], use "templates/objects/factory/storage/slag_skip" { name = "Storage2" })),
}
