-- The factory's own machines, at the far end of the main hall: the filter line, and the sludge tank
-- and slag skip that take its waste. They face down the hall, towards the gate.
local places = require "locations/works_hall/_places"
local storages = places.storages

--- Where a machine stands at its place. It faces its own -Z.
local function at(place, fields)
  fields.position, fields.rotation = { place.at[1], 0, place.at[2] }, { 0, place.turn - 180, 0 }
  return fields
end

return node "Machines" {
  location.object("STATIC_SCENE_40", use "templates/objects/factory/production" (at(places.production, {
    FactoryProductionObject { factoryMainRoom = ref "MainRoom", storageObjects = { ref "Storage1", ref "Storage2" } },
  }))),
  location.object("STATIC_SCENE_41", use "templates/objects/factory/storage/sludge_tank" (at(storages[1], { name = "Storage1",
    FactoryStorageObject { factoryMainRoom = ref "MainRoom" },
  }))),
  location.object("STATIC_SCENE_42", use "templates/objects/factory/storage/slag_skip" (at(storages[2], { name = "Storage2",
    FactoryStorageObject { factoryMainRoom = ref "MainRoom" },
  }))),
}
