-- Its saved record names no kind, which reads as id 0.
return ObjectData {
  id = 0,
  nameBuild = "MiniCleaner",
  descriptionBuild = "MiniCleanerDescription",
  icon = "icons/objects/mini_cleaner",
  actionIcon = "icons/objects/mini_cleaner",
  assetReferencePrefab = "templates/objects/gather/mini_cleaner",

  isDirtOrClearObject = true,
  groundPollutionPerMinute = 2,
  waterPollutionPerMinute = 0.5,
  airPollutionPerMinute = 2,
}
