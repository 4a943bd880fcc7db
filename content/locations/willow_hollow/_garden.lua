-- The first bed, and the pump that waters it. Whoever had the yard before left grow mix in the bed,
-- which the errand "Kind to the soil" asks the player to take out.

local places = require "_places"
local dry = require("_things").dry

local function put(id, place, thing) return location.object(id, dry.place { thing, at = place.at, turn = place.turn }) end

return {
  put("STATIC_SCENE_60", places.garden_bed, use "templates/objects/garden/bed" { name = "FirstBed",
    GardenBed { objectKey = "STATIC_SCENE", startFertilizer = goods.list { grow_mix = 2 }.resurces } }),
  put("STATIC_SCENE_61", places.pump, use "templates/objects/garden/pump"),
}
