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
    en = "Hear that? Not a drop into the outfall. The old pipes were copper, so I melted them in the furnace. Two ingots. Oskar's sails have been creaking for years: take them to him.",
    ru = "Слышите? В сток ни капли. Старые трубы были медные, я переплавил их в печи. Вот два слитка. Мельница у Оскара скрипит уже который год: отнесите их ему.",
  },
  IlyaCopperReply = { en = "I'll take them down to him.", ru = "Отнесу ему." },
  OskarSailsAsk = {
    en = "Hear her groan? The sails' shaft has worn its bearings through. Copper bearings would see her good for years. Do you know where a man finds copper these days?",
    ru = "Слышите, как стонет? Вал крыльев стёр подшипники до дыр. Медные прослужили бы ещё долгие годы. Не знаете, где нынче раздобыть меди?",
  },
  OskarSailsTip = {
    en = "Two ingots of copper would do. Ilya knows his metals, and a good kiln melts ore, they say.",
    ru = "Хватит двух медных слитков. Илья разбирается в металле, а хорошая печь, говорят, и руду плавит.",
  },
  OskarSailsThanks = {
    en = "Copper! Look at it shine. There, the bearings are in. Listen to her turn, quiet as a cat! Take a couple of loaves, still warm.",
    ru = "Медь! Как блестит. Ну вот, подшипники на месте. Слышите, как идёт? Тише кошки! Возьмите пару караваев, ещё тёплые.",
  },
  PixelBreadForTheShift = {
    en = "Beep! The night shift eats cold rations. Two warm loaves for Ilya? Noted!",
    ru = "Бип! Ночная смена ест сухой паёк. Два тёплых каравая для Ильи? Записал!",
  },
  OskarSailsNews = {
    en = "And tell Ilya the sails turn. Tell him it's his copper that turns them.",
    ru = "И скажите Илье, что крылья крутятся. Что крутятся они на его меди.",
  },
  IlyaBreadThanks = {
    en = "Warm bread, up here? The night shift will sing. Thank Oskar for me.",
    ru = "Тёплый хлеб, да здесь? Ночная смена запоёт. Поблагодарите Оскара от меня.",
  },
  IlyaSailsThanks = {
    en = "The sails turn? Ha! Then the mill grinds again, over a river running clean.",
    ru = "Крылья крутятся? Ха! Значит, мельница снова мелет, а под горой течёт чистая река.",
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
