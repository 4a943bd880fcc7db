local kinds = require "objects/_kinds"

return kinds.cleaner {
  id = 18,
  nameBuild = "AirCleaner",
  descriptionBuild = "AirCleanerDescription",
  icon = "icons/objects/air_cleaner",
  assetReferencePrefab = "templates/objects/cleaners/air",

  priceBuild = 200,
  buildResurces = goods.list { plank = 4, brick = 2, filter = 2 },

  airPollutionPerMinute = 20,
}
