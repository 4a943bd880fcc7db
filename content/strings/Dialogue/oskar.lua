-- Oskar, the miller above the hollow: the pond, the workbench and the walk home.
return {
  OskarCleanerTip = {
    en = "A cleaner for the pond? Planks and a filter, that's all it takes. Then feed it fuel.",
    ru = "Очиститель для пруда? Доски да фильтр, вот и всё. А потом дайте ему топлива.",
  },
  OskarPondWait = {
    en = "Get that cleaner humming, then come and tell me.",
    ru = "Запустите очиститель, а потом приходите рассказать.",
  },
  OskarPondThanks = {
    en = "So you're the one who cleaned my pond! Even the ducks are back.",
    ru = "Так это вы почистили мой пруд! Даже утки вернулись.",
  },
  OskarBenchAsk = {
    en = "But that workbench of yours is a sorry sight. Give it a sturdy top, then fetch me.",
    ru = "Но ваш верстак никуда не годится. Сделайте ему крепкую столешницу и позовите меня.",
  },
  OskarBenchWait = {
    en = "Four planks and four stones, and the bench will stand firm.",
    ru = "Четыре доски и четыре камня, и верстак будет стоять крепко.",
  },
  OskarBenchDone = {
    en = "Done already? Then lead the way, I want to see it.",
    ru = "Уже готово? Ведите, хочу посмотреть.",
  },
  OskarSeeBench = {
    en = "Now that is a proper bench! Take my old board, I don't ride it any more.",
    ru = "Вот это верстак! Берите мою старую доску, я на ней больше не катаюсь.",
  },
  OskarLift = {
    en = "Only my knees won't climb that hill again. Would you give an old miller a lift?",
    ru = "Только колени мои на холм больше не поднимутся. Подвезёте старого мельника?",
  },
  OskarLetMeDown = { en = "Here we are! Let me down gently now.", ru = "Приехали! Теперь аккуратно спускайте." },
  OskarHome = {
    en = "Home, and in style! Vera at the post office will want to hear of you.",
    ru = "Дома, да с ветерком! Вера с почты захочет о вас узнать.",
  },
  OskarPlanksAsk = {
    en = "The mill's steps are rotten. Six planks would mend them.",
    ru = "Ступеньки мельницы прогнили. Шесть досок их поправят.",
  },
  OskarPlanksThanks = {
    en = "Good straight planks! The mill thanks you, and so do I.",
    ru = "Ровные, хорошие доски! Мельница благодарит вас, и я тоже.",
  },

  OskarTalkWind = {
    en = "Wind's from the west today. Good for the sails, good for the bread.",
    ru = "Ветер сегодня с запада. Хорош для крыльев, хорош для хлеба.",
  },
  OskarTalkStones = {
    en = "Every wall starts with one stone. Every farm too.",
    ru = "Любая стена начинается с одного камня. И любая ферма тоже.",
  },
  OskarTalkBye = { en = "Off you go, the day won't wait.", ru = "Ступайте, день ждать не станет." },

  OskarGiftLove = { en = "Well now! That's a fine thing, thank you.", ru = "Вот это да! Славная вещь, спасибо." },
  OskarGiftThanks = { en = "Much obliged.", ru = "Премного благодарен." },
  OskarGiftPolite = { en = "Hm. I'll find a use for it, I suppose.", ru = "Хм. Найду ему применение, пожалуй." },
}
