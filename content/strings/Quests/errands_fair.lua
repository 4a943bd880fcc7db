-- The spring fair's errands of Vera, Mila and Oskar: a title and what to do.
return {
  StallsForTheFair = { en = "Stalls for the fair", ru = "Прилавки для ярмарки" },
  StallsForTheFairDescription = {
    en = "Make six planks at the workbench and bring them to Vera, for the stalls of the spring fair.",
    ru = "Сделайте на верстаке шесть досок и отнесите их Вере: из них соберут прилавки весенней ярмарки.",
  },
  TheStoneThatShatters = { en = "The stone that shatters", ru = "Камень, который раскалывается" },
  TheStoneThatShattersDescription = {
    en = "Go up to the stone by Millbrook's mine, which the fair opens at, as Pip asks.",
    ru = "Подойдите к камню у шахты Миллбрука: по просьбе Пипа, ведь с него начинается ярмарка.",
  },
  ATeaTable = { en = "A tea table", ru = "Чайный столик" },
  ATeaTableDescription = {
    en = "Brew two berry teas in the kiln and bring them to Mila, for her table at the fair.",
    ru = "Заварите в печи два ягодных чая и отнесите их Миле, для её столика на ярмарке.",
  },
  AFriendAtTheMill = { en = "A friend at the mill", ru = "Друг на мельнице" },
  AFriendAtTheMillDescription = {
    en = "Oskar keeps away from crowds. Become a close enough friend of his, with talks and gifts, that he comes to the fair.",
    ru = "Оскар сторонится толпы. Подружитесь с ним покрепче, разговорами и подарками, чтобы он пришёл на ярмарку.",
  },
  AHearthOnTheSquare = { en = "A hearth on the square", ru = "Очаг на площади" },
  AHearthOnTheSquareDescription = {
    en = "Bring Vera six stones, from the mine or the hollow's boulders, for the hearth that Oskar will bake at.",
    ru = "Принесите Вере шесть камней, из шахты или с валунов лощины, для очага, у которого Оскар будет печь хлеб.",
  },
  PrizesForTheContest = { en = "Prizes for the contest", ru = "Призы для конкурса" },
  PrizesForTheContestDescription = {
    en = "Buy two bags of grow mix at the trader's stall and bring them to Mila, as prizes for the fair's growers.",
    ru = "Купите у торговца два стимулятора роста и отнесите их Миле: это призы лучшим огородникам ярмарки.",
  },
  TheFairOpens = { en = "The fair opens", ru = "Ярмарка открывается" },
  TheFairOpensDescription = {
    en = "Tell Oskar at the mill that the square is ready, hearth and all.",
    ru = "Скажите Оскару на мельнице, что площадь готова, и очаг тоже.",
  },
}
