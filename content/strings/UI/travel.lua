return {
  WorldMap = { en = "World map", ru = "Карта мира" },
  WorldMapHint = { en = "Tap a waystone to go there for a ticket.", ru = "Выберите путевой камень: поездка стоит билет." },
  TeleportQuestion = { en = "Travel here for one ticket?", ru = "Отправиться сюда за один билет?" },
  NoTickets = { en = "You have no tickets.", ru = "У вас нет билетов." },
  TravelPoint = { en = "Waystone", ru = "Путевой камень" },
  TravelPointClosed = {
    en = "This waystone is not open yet. Walk up to it once, in {0}, and it opens for travel.",
    ru = "Этот путевой камень ещё закрыт. Подойдите к нему один раз ({0}), и он откроется для поездок.",
  },
}
