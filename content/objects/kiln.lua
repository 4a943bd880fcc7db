local kinds = require "objects/_kinds"

return kinds.building(2, {
  id = 13,
  nameBuild = "Kiln",
  descriptionBuild = "KilnDescription",
  icon = "icons/objects/kiln",
  assetReferencePrefab = "templates/objects/crafting/kiln",

  priceBuild = 150,
  buildResurces = goods.list { stone = 10, wood = 4 },
  timeBuild = 5,

  canCraft = true,
  useFuel = true,
  actionPickupHand = "icons/actions/pick_up",
  recipes = goods.recipes "kiln",
  upgrades = { goods.list { brick = 6, scrap = 4 } },
})
