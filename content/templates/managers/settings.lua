return node "SettingManager" {
  SettingManager {
    dontDestroyOnLoad = true,
    customQualitySettings = {
      { localizationKey = "QualityLow", qualityLevel = 0, ram = 3000 },
      { localizationKey = "QualityMedium", qualityLevel = 1, ram = 6000 },
      { localizationKey = "QualityHigh", qualityLevel = 2 },
    },
    customGrassQualitySettings = {
      { localizationKey = "QualityLow", qualityDensity = 1, ram = 3000 },
      { localizationKey = "QualityMedium", qualityDensity = 2, ram = 6000 },
      { localizationKey = "QualityHigh", qualityDensity = 4 },
    },
    fps = { 30, 60 },
  },
}
