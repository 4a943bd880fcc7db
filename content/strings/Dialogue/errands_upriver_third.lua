-- What Oskar, Ilya and Pixel say of their third errands, and what the player answers.
return {
  IlyaRiverPipesAsk = {
    en = "The river's nearly clean, but the last pipes still run into the old outfall. I've set up a new board just inside the gate. Take my pass card and reroute them?",
    ru = "Река почти чистая, но последние трубы всё ещё идут в старый сток. Я поставил новую доску сразу за воротами. Возьмите мой пропуск и перекиньте их?",
  },
  IlyaRiverPipesWait = {
    en = "The new board stands just inside the gate. Three ends this time: mind the pieces that branch.",
    ru = "Новая доска стоит сразу за воротами. На этот раз выходов три: следите за тройниками.",
  },
  IlyaCopperGive = {
    en = "Hear that? Not a drop into the outfall. The old pipes were copper, so I melted them in the furnace. Two ingots. Oskar was grumbling about his wheel, wasn't he?",
    ru = "Слышите? В сток ни капли. Старые трубы были медные, я переплавил их в печи. Вот два слитка. Оскар ведь ворчал про своё колесо?",
  },
  IlyaCopperReply = { en = "He was. I'll take them down.", ru = "Ворчал. Отнесу ему." },
  OskarWheelAsk = {
    en = "The wheel's hub has cracked, and the old bands rusted through years ago. Copper bands would hold it. Do you know where a man finds copper these days?",
    ru = "Ступица колеса треснула, а старые обручи давно проржавели. Медные бы удержали. Не знаете, где нынче раздобыть меди?",
  },
  OskarWheelTip = {
    en = "Two ingots of copper would do. Ilya knows his metals, and a good kiln melts ore, they say.",
    ru = "Хватит двух медных слитков. Илья разбирается в металле, а хорошая печь, говорят, и руду плавит.",
  },
  OskarWheelThanks = {
    en = "Copper! Look at it shine. There, the bands are on. Listen to her turn! Take a couple of loaves, still warm.",
    ru = "Медь! Как блестит. Ну вот, обручи на месте. Слышите, как пошло? Возьмите пару караваев, ещё тёплые.",
  },
  PixelBreadForTheShift = {
    en = "Beep! The night shift eats cold rations. Two warm loaves for Ilya? Noted!",
    ru = "Бип! Ночная смена ест сухой паёк. Два тёплых каравая для Ильи? Записал!",
  },
  OskarWheelNews = {
    en = "And tell Ilya the wheel turns. Tell him it's his copper that turns it.",
    ru = "И скажите Илье, что колесо крутится. Что крутится оно на его меди.",
  },
  IlyaBreadThanks = {
    en = "Warm bread, up here? The night shift will sing. Thank Oskar for me.",
    ru = "Тёплый хлеб, да здесь? Ночная смена запоёт. Поблагодарите Оскара от меня.",
  },
  IlyaWheelThanks = {
    en = "It turns? Ha! Then the mill grinds again, with clean water under it.",
    ru = "Крутится? Ха! Значит, мельница снова мелет, и вода под ней чистая.",
  },
  IlyaFurnaceAsk = {
    en = "One more board, then. The furnace's steam pipes, between rooms 1 and 2. Get them right, and it burns cleaner.",
    ru = "Тогда ещё одна доска. Паровые трубы печи, между первой и второй комнатами. Соберёте, и печь будет гореть чище.",
  },
  IlyaFurnaceWait = {
    en = "The board between the doors of rooms 1 and 2. It's the hardest one yet, so take your time.",
    ru = "Доска между дверями первой и второй комнат. Сложнее прежних, так что не спешите.",
  },
}
