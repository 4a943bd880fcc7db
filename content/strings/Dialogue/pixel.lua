-- Pixel, the drone: chirpy, eager and kind, and never lost for the way.
return {
  PixelHello = {
    en = "Beep! Hello! I'm Pixel, your drone. I came through the time machine too.",
    ru = "Бип! Привет! Я Пиксель, ваш дрон. Я тоже прибыл на машине времени.",
  },
  PixelShowTheWay = {
    en = "Whatever we do next, I'll fly ahead and show you the way. Just follow my line!",
    ru = "Что бы мы ни делали, я полечу вперёд и покажу дорогу. Просто идите по моей линии!",
  },
  PixelYardRubbish = {
    en = "But first, the yard. All that rubbish is poisoning the ground. Let's clear it!",
    ru = "Но сначала — двор. Весь этот мусор отравляет землю. Давайте его уберём!",
  },

  PixelScan = { en = "Beep-boop... Scanning the ground, the water and the air.", ru = "Бип-буп... Сканирую землю, воду и воздух." },
  PixelNatureNeeds = {
    en = "Here's what the land still needs. I've put it all in your quests.",
    ru = "Вот что ещё нужно земле. Я записал всё в ваши задания.",
  },

  PixelGardenSlow = {
    en = "Plants grow slowly in these plots. The soil here is still polluted.",
    ru = "В этих лунках всё растёт медленно. Земля здесь ещё загрязнена.",
  },
  PixelGardenClean = {
    en = "Clean up the zone, and they'll grow much faster. Let me see what it needs.",
    ru = "Очистите зону, и всё пойдёт быстрее. Сейчас посмотрю, что для этого нужно.",
  },
  PixelPlotsDry = { en = "Oh no, the plots are bone dry! Nothing grows without water.", ru = "Ой, лунки совсем сухие! Без воды ничего не растёт." },
  PixelBringWater = {
    en = "Bring some water from the pump, and we'll pour it on them.",
    ru = "Принесите воды из колонки, и мы их польём.",
  },

  PixelBagFull = { en = "Beep! Your bag is full. Nothing more will fit.", ru = "Бип! Сумка полна. Больше ничего не влезет." },
  PixelBuildChest = {
    en = "Build a chest at home, and keep in it what you don't carry.",
    ru = "Постройте дома сундук и храните в нём то, что не носите с собой.",
  },
  PixelHere = { en = "Beep! I'm right here. Ask me whenever you need a hand.", ru = "Бип! Я рядом. Зовите, если нужна помощь." },
}
