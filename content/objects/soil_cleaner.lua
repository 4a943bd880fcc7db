local kinds = require "objects/_kinds"

return kinds.cleaner {
  id = 16,
  nameBuild = "SoilCleaner",
  descriptionBuild = "SoilCleanerDescription",
  icon = "icons/objects/soil_cleaner",
  assetReferencePrefab = "templates/objects/cleaners/soil",

  priceBuild = 150,
  buildResurces = goods.list { plank = 4, scrap = 4, filter = 1 },

  groundPollutionPerMinute = 20,
}
