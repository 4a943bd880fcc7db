local kinds = require "objects/_kinds"

return kinds.building(3, {
  id = 15,
  nameBuild = "Chest",
  descriptionBuild = "ChestDescription",
  icon = "icons/objects/chest",
  assetReferencePrefab = "templates/objects/storage/chest",

  priceBuild = 50,
  buildResurces = goods.list { plank = 4 },
  timeBuild = 3,

  isStorage = true,
  maxCountSlotsInInventory = 12,
})
