return AllObjectData {
  folder = "objects",
  groundClearBuild = "objects/soil_cleaner",
  waterClearBuild = "objects/water_cleaner",
  airClearBuild = "objects/air_cleaner",
}
