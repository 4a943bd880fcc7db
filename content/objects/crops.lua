-- The plants. What they yield, and how long they take, is in recipes/crops.lua.
local function crop(name, fields)
  fields.icon, fields.actionIcon = "icons/" .. name, "icons/" .. name
  fields.assetReferencePrefab = "templates/objects/garden/crops/" .. name
  fields.isGrow = true
  return ObjectData(fields)
end

return assets {
  carrot = crop("carrot", { id = 300, nameBuild = "CarrotPlant" }),
  wheat = crop("wheat", { id = 301, nameBuild = "WheatPlant" }),
  tomato = crop("tomato", { id = 302, nameBuild = "TomatoPlant", minPollutionAirForGrow = 50 }),
  pumpkin = crop("pumpkin", { id = 303, nameBuild = "PumpkinPlant", minPollutionGroundForGrow = 60 }),
}
