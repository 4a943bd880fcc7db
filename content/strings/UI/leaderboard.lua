return {
  LeaderboardTab = { en = "Contest", ru = "Состязание" },
  LeaderboardDontStart = { en = "No contest is on right now. Come back a little later!", ru = "Сейчас состязания нет. Загляните чуть позже!" },
  LeaderboardTimerEnd = { en = "The week's contest ends in {0}", ru = "Состязание недели закончится через {0}" },
  LeaderboardTimerStart = { en = "The next contest begins in {0}", ru = "Следующее состязание начнётся через {0}" },
  LeaderboardPlace = { en = "Place", ru = "Место" },
  LeaderboardPlayer = { en = "Player", ru = "Игрок" },
  LeaderboardWealth = { en = "Gold", ru = "Золото" },
  LeaderboardEcology = { en = "Nature", ru = "Природа" },
  LeaderboardScore = { en = "Score", ru = "Очки" },
  LeaderboardYou = { en = "You", ru = "Вы" },
}
