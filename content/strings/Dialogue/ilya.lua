-- Ilya, the engineer, who waits in Millbrook until the road upriver opens, and then lives in the
-- Works' yard, where he sends the player from one puzzle to the next.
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

  IlyaCallHello = {
    en = "Hello? It's Ilya. I promised I'd call, didn't I?",
    ru = "Алло! Это Илья. Я же обещал позвонить.",
  },
  IlyaCallPoison = {
    en = "The river ran dark again this morning. Oil, and worse. It all comes from the Works, and it won't stop by itself.",
    ru = "Сегодня утром река снова потемнела. Нефть и кое-что похуже. Всё это идёт с завода, и само не прекратится.",
  },
  IlyaCallRoad = {
    en = "I've gone up ahead and opened the barrier. Take the road upriver, I'll wait for you in the yard.",
    ru = "Я ушёл вперёд и открыл заграждение. Идите по дороге вверх по реке, я жду вас во дворе.",
  },
  IlyaYardWelcome = {
    en = "You made it! Take a good look. This place has poisoned the river for years.",
    ru = "Добрались! Оглядитесь. Это место годами травило реку.",
  },
  IlyaYardAsk = { en = "What can we do?", ru = "Что мы можем сделать?" },
  IlyaYardPipes = {
    en = "The machines inside still work, but everything is jammed. Start in the hall: there's a pipe board by the door. Get the water flowing.",
    ru = "Машины внутри ещё работают, но всё заклинило. Начните с цеха: у входа есть щит с трубами. Пустите воду.",
  },
  IlyaPipesTip = {
    en = "Turn each piece with a tap until the water runs from the start to the end.",
    ru = "Поворачивайте каждую трубу касанием, пока вода не побежит от начала до конца.",
  },
  IlyaSortTip = {
    en = "The recycling station is down by the river. Every kind of rubbish goes into a container of its own.",
    ru = "Станция переработки внизу у реки. Каждому виду мусора свой контейнер.",
  },
  IlyaVirusTip = {
    en = "The terminal in the first room has caught a virus. Beat it at its own game, and the hall's systems are ours.",
    ru = "Терминал в первой комнате подхватил вирус. Победите его в его же игре, и системы цеха наши.",
  },
  IlyaLockedThanks = {
    en = "Water flowing, rubbish sorted, the terminal clean. The river already looks a little less grim.",
    ru = "Вода течёт, мусор рассортирован, терминал чист. Река уже выглядит чуть веселее.",
  },
  IlyaLockedRest = {
    en = "The rest of the hall is locked, though. And the hack woke the old guards: look, they're on their rounds again.",
    ru = "Только остальной цех заперт. А взлом разбудил старых охранников: смотрите, они снова обходят двор.",
  },
  IlyaLockedReply = { en = "How do we get back in?", ru = "Как же нам попасть внутрь?" },
  IlyaTalkPlans = {
    en = "I'm going through the old plans of the hall. There's always a way in, if you look long enough.",
    ru = "Изучаю старые чертежи цеха. Вход всегда найдётся, если искать достаточно долго.",
  },
}
