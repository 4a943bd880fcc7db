-- What Oskar and Pixel say of the grove behind the house, and what the player answers.
return {
  OskarGroveAsk = {
    en = "The sails turn, the pond's clear... but walk up into the grove and the air still catches in your throat. I've staked out a spot by the old quarry for a soil cleaner. Will you build it?",
    ru = "Крылья крутятся, пруд чистый... А пройдитесь по роще: воздух до сих пор першит в горле. Я разметил место у старой каменоломни под очиститель почвы. Построите?",
  },
  PixelGroveBeacon = {
    en = "Beep! Grove: soil dirty, air dirty. There's an eco beacon under the birches by the path, lights out. Switch it on? And the last rubbish goes!",
    ru = "Бип! Роща: почва грязная, воздух грязный. Под берёзами у тропинки стоит экомаяк, и огни у него не горят. Включим? И последний мусор уберём!",
  },
  OskarGroveCleanerTip = {
    en = "Four planks, four bits of scrap from the skip and a filter. The stakes are past the old oak, where the path runs out at the quarry.",
    ru = "Четыре доски, четыре куска железа из контейнера и фильтр. Колышки стоят за старым дубом, где тропинка упирается в каменоломню.",
  },
  OskarCharcoalTip = {
    en = "A cleaner wants feeding. Wood only smokes; charcoal burns clean. Two logs in the kiln make one, and the grove grows the logs.",
    ru = "Очиститель надо кормить. Дрова только дымят, а уголь горит чисто. Из двух поленьев печь выжжет один, а поленья роща вырастит сама.",
  },
  OskarWallAsk = {
    en = "The cleaner's humming, I can hear it from here. Now, the grove's old wall fell in where they dumped the rubbish. Six stones and I'll set it right, so no cart dumps there again.",
    ru = "Очиститель гудит, даже отсюда слышно. А старая ограда рощи обвалилась там, где сваливали мусор. Шесть камней, и я её поправлю, чтобы ни одна телега туда больше не свалила.",
  },
  OskarWallThanks = {
    en = "Good grey stone. My father laid that wall, and I'll lay it again, stone on stone, the way he showed me.",
    ru = "Хороший серый камень. Эту ограду клал ещё мой отец, и я переложу её так, как он меня учил: камень к камню.",
  },
  PixelBiofuel = {
    en = "Beep! Charcoal: two minutes a piece. Biofuel: five! Wheat and compost in the hot kiln. Two of them, please?",
    ru = "Бип! Уголь: две минуты на штуку. Биотопливо: пять! Пшеница и компост в горячей печи. Сделаем два?",
  },
  OskarGroveVisit = {
    en = "And when the grove's green again, come and tell me. I'll want to hear it before I believe it.",
    ru = "А когда роща снова зазеленеет, приходите рассказать. Пока не услышу, не поверю.",
  },
  OskarBiofuelWait = {
    en = "Your drone's still after that biofuel? Wheat and compost, it said. Don't look at me, I only grind the stuff.",
    ru = "Ваш дрон всё ещё ищет своё биотопливо? Пшеница и компост, говорит. На меня не смотрите, я зерно только мелю.",
  },
  OskarBeaconWait = {
    en = "Your drone's beacon is still dark, under the birches by the path. One press and it wakes, they say.",
    ru = "Маяк, про который говорил ваш дрон, всё ещё тёмный, под берёзами у тропинки. Говорят, нажмёшь разок, и он проснётся.",
  },
  OskarGroveWhole = {
    en = "You don't need to tell me. I walked up this morning, and the air smells of pine again. I stood there like a fool and breathed.",
    ru = "Можете не рассказывать. Я утром поднялся туда, а там снова пахнет сосной. Стоял как дурак и дышал.",
  },
  PixelGroveClean = {
    en = "Beep! Grove: soil clean, air clearing. Saplings: growing. Butterflies: one, two... lots!",
    ru = "Бип! Роща: почва чистая, воздух очищается. Саженцы: растут. Бабочки: одна, две... много!",
  },
  OskarGroveOak = {
    en = "The old oak has new leaves at the top. Sixty years I've known it. Thank you, both of you.",
    ru = "У старого дуба на макушке новые листья. Шестьдесят лет я его знаю. Спасибо вам, обоим.",
  },
}
