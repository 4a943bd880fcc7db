return {
  WorldMap = { en = "World map", ru = "Карта мира" },
  WorldMapHint = { en = "Tap a waystone to go there for a ticket.", ru = "Выберите путевой камень: поездка стоит билет." },
  TeleportQuestion = { en = "Travel here for one ticket?", ru = "Отправиться сюда за один билет?" },
  NoTickets = { en = "You have no tickets.", ru = "У вас нет билетов." },
  TravelPoint = { en = "Waystone", ru = "Путевой камень" },
}
