return {
  DownloadProgress = { en = "{0}% ({1} MB / {2} MB)", ru = "{0}% ({1} МБ / {2} МБ)" },
  StartGame = { en = "Play", ru = "Играть" },
  PleaseWait = { en = "One moment", ru = "Минутку" },
  Downloading = { en = "Fetching new places", ru = "Загружаем новые места" },
  CancelDownload = { en = "Cancel", ru = "Отмена" },
  LoadingScene = { en = "Loading", ru = "Загрузка" },
  LoadingTip = {
    en = "Clear the rubbish and clean the soil, water and air: the green will come back.",
    ru = "Уберите мусор, очистите почву, воду и воздух — и зелень вернётся.",
  },
  NoConnection = { en = "No connection", ru = "Нет связи" },
  NoConnectionText = {
    en = "The server cannot be reached. Please check your connection.",
    ru = "Не удаётся связаться с сервером. Проверьте подключение.",
  },
  Reconnecting = { en = "Trying again", ru = "Пробуем снова" },
  UnsentChanges = {
    en = "Your latest progress has not reached the server yet. It is kept on this device, and goes to the server the next time you play.",
    ru = "Последние изменения ещё не дошли до сервера. Они сохранены на этом устройстве и отправятся на сервер, когда вы снова начнёте игру.",
  },
  NewVersionTitle = { en = "New version", ru = "Новая версия" },
  NewVersionText = {
    en = "Vireluna has grown! Update the game to keep playing.",
    ru = "Vireluna подросла! Обновите игру, чтобы продолжить.",
  },
  NewVersionUpdate = { en = "Update", ru = "Обновить" },
  PrivacyTitle = { en = "Your privacy", ru = "Ваши данные" },
  PrivacyText = {
    en = "Your progress and settings are kept on this device. If you sign in, your progress and nickname are kept with your account.\n\nThe game also notes what happens in play, such as finished quests. Those notes stay on this device.",
    ru = "Прогресс и настройки хранятся на этом устройстве. Если вы войдёте в аккаунт, прогресс и имя будут храниться в нём.\n\nИгра также записывает игровые события, например выполненные задания. Эти записи остаются на устройстве.",
  },
  PrivacyAccept = { en = "Accept", ru = "Принять" },
}
