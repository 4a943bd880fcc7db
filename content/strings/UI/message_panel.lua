return {
  AnswerOk = { en = "OK", ru = "Хорошо" },
  AnswerYes = { en = "Yes", ru = "Да" },
  AnswerNo = { en = "No", ru = "Нет" },
  AnswerFind = { en = "Find", ru = "Найти" },
  NewQuest = { en = "New quest", ru = "Новое задание" },
  FeedEnergy = { en = "Energy", ru = "Энергия" },
  SaveFailed = {
    en = "Your progress could not be saved: the disk may be full or the folder read-only. The game will keep trying.",
    ru = "Не удалось сохранить прогресс: возможно, диск заполнен или папка защищена от записи. Игра будет пробовать снова.",
  },
  SaveUnreadable = {
    en = "Your save could not be read, so a new game begins. The old save is kept as {0}",
    ru = "Не удалось прочитать сохранение, поэтому игра начнётся заново. Старое сохранение лежит в {0}",
  },
  SaveMended = {
    en = "Parts of your save could not be read and were reset. The save as it was is kept as {0}",
    ru = "Часть сохранения не удалось прочитать, и она сброшена. Сохранение в прежнем виде лежит в {0}",
  },
  ResetSave = {
    en = "This save is from a version that is too old to play, so a new game begins.",
    ru = "Это сохранение от слишком старой версии, поэтому игра начнётся заново.",
  },
  ResetPlayerBuilds = {
    en = "The places have changed since your last game. Buildings that no longer have a place wait in the build basket.",
    ru = "С прошлой игры места изменились. Постройки, которым не нашлось места, ждут в корзине строительства.",
  },
}
