return ObjectData {
  id = 12,
  nameBuild = "Workbench",
  descriptionBuild = "WorkbenchDescription",
  icon = "icons/objects/workbench",
  actionIcon = "icons/objects/workbench",

  canBuild = true,
  useFoundation = true,
  priceBuild = 60,
  buildResurces = goods.list { wood = 6, scrap = 2 },
  timeBuild = 4,
  countBuildOnLevelFarms = { { levelFarm = 0, count = 1 } },
  priceBuySlot = 5,
  priceBuySlotFactor = 2,

  canCraft = true,
  actionPickupHand = "icons/actions/pick_up",
  recipes = {
    "recipes/workbench/plank",
    "recipes/workbench/filter",
    "recipes/workbench/compost",
    "recipes/workbench/carrot_seeds",
    "recipes/workbench/axe",
    "recipes/workbench/pickaxe",
  },
}
