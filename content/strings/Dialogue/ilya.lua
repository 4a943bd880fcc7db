-- Ilya, the engineer, who waits in Millbrook until the road upriver opens.
return {
  IlyaRoadTold = {
    en = "You've seen the barrier on the road? Upriver stands the old Works. The poison in the brook comes from there.",
    ru = "Видели заграждение на дороге? Выше по реке стоит старый завод. Отрава в ручье оттуда.",
  },
  IlyaRoadLater = {
    en = "Not yet, though. Make the hollow strong first. When the time comes, I'll call you.",
    ru = "Но пока рано. Сначала сделайте лощину крепкой. Когда придёт время, я позвоню.",
  },

  IlyaTalkGears = {
    en = "A machine is only as good as the hands that care for it.",
    ru = "Машина хороша настолько, насколько хороши руки, что за ней ухаживают.",
  },
  IlyaTalkRiver = {
    en = "I measure the brook each morning. It's getting a little better, thanks to you.",
    ru = "Каждое утро я проверяю ручей. Ему становится чуть лучше, и это ваша заслуга.",
  },
  IlyaTalkBye = { en = "Back to my notes. Take care out there.", ru = "Вернусь к записям. Берегите себя." },

  IlyaGiftLove = { en = "Exactly what I needed! You have an engineer's eye.", ru = "То, что нужно! У вас глаз инженера." },
  IlyaGiftThanks = { en = "Thanks. That will come in handy.", ru = "Спасибо. Пригодится." },
  IlyaGiftPolite = { en = "Interesting. I'll... study it.", ru = "Любопытно. Я это... изучу." },
}
