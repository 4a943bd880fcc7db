return ObjectData {
  id = 20,
  nameBuild = "Trader",
  descriptionBuild = "TraderDescription",
  icon = "icons/gold",
  actionIcon = "icons/gold",

  canCraft = true,
  recipes = goods.recipes "trader",
}
