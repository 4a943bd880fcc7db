return {
  QuestLog = { en = "Quest log", ru = "Журнал заданий" },
  QuestsAll = { en = "All", ru = "Все" },
  QuestLogHint = { en = "Choose a quest to see what it asks of you.", ru = "Выберите задание, чтобы узнать, что нужно сделать." },
  QuestReward = { en = "Reward", ru = "Награда" },
  QuestTrack = { en = "Follow", ru = "Следить" },
  QuestDelete = { en = "Drop", ru = "Отказаться" },

  RewardTitle = { en = "Well done!", ru = "Отлично!" },
  RewardHint = { en = "You have received:", ru = "Вы получили:" },
  RewardCollect = { en = "Great", ru = "Здорово" },
  LeaderboardRewardTitle = { en = "The contest is over", ru = "Состязание окончено" },
  LeaderboardRewardPlace = { en = "Your place", ru = "Ваше место" },
}
