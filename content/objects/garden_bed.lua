return ObjectData {
  id = 10,
  nameBuild = "GardenBed",
  descriptionBuild = "GardenBedDescription",
  icon = "icons/objects/garden_bed",
  actionIcon = "icons/objects/garden_bed",

  canBuild = true,
  useFoundation = true,
  priceBuild = 40,
  buildResurces = goods.list { wood = 4 },
  timeBuild = 3,
  countBuildOnLevelFarms = { { levelFarm = 0, count = 3 } },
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
  maxCountWaterSlots = 2,
  maxCountWaterInSlots = 20,
  maxCountFertilizerSlots = 2,
}
