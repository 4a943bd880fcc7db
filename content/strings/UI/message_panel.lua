return {
  AnswerOk = { en = "OK", ru = "Хорошо" },
  AnswerYes = { en = "Yes", ru = "Да" },
  AnswerNo = { en = "No", ru = "Нет" },
  AnswerFind = { en = "Find", ru = "Найти" },
  NewQuest = { en = "New quest", ru = "Новое задание" },
  FeedEnergy = { en = "Energy", ru = "Энергия" },
}
