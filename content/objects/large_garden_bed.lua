return ObjectData {
  id = 11,
  nameBuild = "LargeGardenBed",
  descriptionBuild = "LargeGardenBedDescription",
  icon = "icons/objects/large_garden_bed",
  actionIcon = "icons/objects/large_garden_bed",

  canBuild = true,
  useFoundation = true,
  priceBuild = 250,
  buildResurces = goods.list { plank = 8, compost = 4 },
  timeBuild = 5,
  countBuildOnLevelFarms = { { levelFarm = 0, count = 2 } },
  priceBuySlot = 5,
  priceBuySlotFactor = 2,

  canCraft = true,
  isGarden = true,
  recipes = {
    "recipes/crops/carrot",
    "recipes/crops/wheat",
    "recipes/crops/tomato",
    "recipes/crops/pumpkin",
  },
  startCountWaterSlots = 2,
  maxCountWaterSlots = 4,
  maxCountWaterInSlots = 30,
  maxCountFertilizerSlots = 3,
}
