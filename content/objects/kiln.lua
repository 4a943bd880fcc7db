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
  recipes = {
    "recipes/kiln/charcoal",
    "recipes/kiln/brick",
    "recipes/kiln/tea",
    "recipes/kiln/bread",
    "recipes/kiln/ingot",
    "recipes/kiln/soup",
    "recipes/kiln/biofuel",
  },
  upgrades = { goods.list { brick = 6, scrap = 4 } },
})
