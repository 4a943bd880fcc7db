local kinds = require "objects/_kinds"

return kinds.bed(3, {
  id = 10,
  nameBuild = "GardenBed",
  descriptionBuild = "GardenBedDescription",
  icon = "icons/objects/garden_bed",
  assetReferencePrefab = "templates/objects/garden/bed",

  priceBuild = 40,
  buildResurces = goods.list { wood = 4 },
  timeBuild = 3,

  maxCountWaterSlots = 2,
  maxCountWaterInSlots = 20,
  maxCountFertilizerSlots = 2,
})
