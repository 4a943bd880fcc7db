-- The plot that the garden zone's menu digs: four cells, each one plant of any crop.
return ObjectData {
  id = 311,
  nameBuild = "GardenPlot",
  descriptionBuild = "GardenPlotDescription",
  icon = "icons/objects/garden_plot",
  actionIcon = "icons/objects/garden_plot",
  assetReferencePrefab = "templates/objects/garden/plot",
  isGarden = true,
  canCraft = true,
  recipes = goods.recipes "crops",

  startCountWaterSlots = 1,
  maxCountWaterSlots = 2,
  maxCountWaterInSlots = 10,
  startCountFertilizerSlots = 1,
  maxCountFertilizerSlots = 1,
}
