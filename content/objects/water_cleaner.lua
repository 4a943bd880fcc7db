local kinds = require "objects/_kinds"

return kinds.cleaner {
  id = 17,
  nameBuild = "WaterCleaner",
  descriptionBuild = "WaterCleanerDescription",
  icon = "icons/objects/water_cleaner",
  assetReferencePrefab = "templates/objects/cleaners/water",

  priceBuild = 120,
  buildResurces = goods.list { plank = 4, stone = 4, filter = 1 },

  waterPollutionPerMinute = 25,
}
