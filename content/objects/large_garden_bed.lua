local kinds = require "objects/_kinds"

return kinds.bed(2, {
  id = 11,
  nameBuild = "LargeGardenBed",
  descriptionBuild = "LargeGardenBedDescription",
  icon = "icons/objects/large_garden_bed",
  assetReferencePrefab = "templates/objects/garden/large_bed",

  priceBuild = 250,
  buildResurces = goods.list { plank = 8, compost = 4 },
  timeBuild = 5,

  startCountWaterSlots = 2,
  maxCountWaterSlots = 4,
  maxCountWaterInSlots = 30,
  maxCountFertilizerSlots = 3,
})
