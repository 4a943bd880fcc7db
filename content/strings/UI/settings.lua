return {
  SettingsTitle = { en = "Settings", ru = "Настройки" },
  SettingSound = { en = "Sounds", ru = "Звуки" },
  SettingMusic = { en = "Music", ru = "Музыка" },
  SettingQuality = { en = "Graphics", ru = "Графика" },
  SettingGrass = { en = "Grass", ru = "Трава" },
  SettingFrameRate = { en = "Frame rate", ru = "Частота кадров" },
  SettingEffects = { en = "Post effects", ru = "Постэффекты" },
  SettingNickname = { en = "Nickname", ru = "Имя игрока" },
  SettingLanguage = { en = "Language", ru = "Язык" },
  SettingsBack = { en = "Back", ru = "Назад" },
  PlayersChat = { en = "Players' chat", ru = "Чат игроков" },
}
