-- What the player thinks aloud along the opening chapter.
return {
  ArrivalWorked = { en = "It worked! The air smells of rain, not of ash.", ru = "Получилось! Воздух пахнет дождём, а не пеплом." },
  ArrivalYard = { en = "But look at this yard! Rubbish everywhere.", ru = "Но что за двор! Сплошной мусор." },
  YardGreen = { en = "Look, the grass is coming back already!", ru = "Смотрите-ка, трава уже возвращается!" },
  YardNext = { en = "Those two dead trees will give me wood.", ru = "А два сухих дерева дадут мне древесину." },
  HarvestDone = { en = "My very first carrots. They smell of summer.", ru = "Моя первая морковь. Пахнет летом." },
  HarvestNext = { en = "The trader in Millbrook will pay well for them.", ru = "Торговец в Миллбруке хорошо за неё заплатит." },
  PondClear = { en = "The cleaner hums. Soon the pond will be blue again.", ru = "Очиститель гудит. Скоро пруд снова станет голубым." },
  PondNext = { en = "The hollow is waking up. And this is only the start.", ru = "Лощина просыпается. И это только начало." },
}
