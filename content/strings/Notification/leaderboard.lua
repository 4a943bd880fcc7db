return {
  LeaderboardTitle = { en = "The contest ends soon", ru = "Состязание скоро закончится" },
  LeaderboardText = { en = "Earn a little more gold and climb the ranking before the week is out!", ru = "Заработайте ещё немного золота и поднимитесь в рейтинге, пока неделя не кончилась!" },
}
