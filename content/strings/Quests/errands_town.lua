-- The errands of Mila, Vera and Pip: a title and what to do.
return {
  SeedsToShare = { en = "Seeds to share", ru = "Семена для всех" },
  SeedsToShareDescription = {
    en = "Make six carrot seeds at the workbench from carrots, and bring them to Mila.",
    ru = "Сделайте на верстаке из моркови шесть семечек и принесите их Миле.",
  },
  CarrotsForTheSoup = { en = "Carrots for the soup", ru = "Морковь для супа" },
  CarrotsForTheSoupDescription = {
    en = "Grow ten carrots for Mila's soup, and bring them to her by the square.",
    ru = "Вырастите десять морковок для супа Милы и принесите ей на площадь.",
  },
  HerbsForVera = { en = "Herbs for Vera", ru = "Травы для Веры" },
  HerbsForVeraDescription = {
    en = "Take Mila's chamomile to Vera at the post office.",
    ru = "Отнесите ромашку Милы Вере на почту.",
  },
  LetterForPip = { en = "A letter for Pip", ru = "Письмо для Пипа" },
  LetterForPipDescription = {
    en = "Vera has a letter for Pip. Give it to him in Millbrook.",
    ru = "У Веры письмо для Пипа. Передайте его Пипу в Миллбруке.",
  },
  SortingShelf = { en = "A sorting shelf", ru = "Полка для писем" },
  SortingShelfDescription = {
    en = "Bring Vera six planks for a shelf of pigeonholes.",
    ru = "Принесите Вере шесть досок для полки с ячейками.",
  },
  PostUpriver = { en = "Post upriver", ru = "Почта вверх по реке" },
  PostUpriverDescription = {
    en = "Walk up to the barrier on Millbrook's road upriver.",
    ru = "Дойдите до заграждения на дороге из Миллбрука вверх по реке.",
  },
  TidySquare = { en = "A tidy square", ru = "Чистая площадь" },
  TidySquareDescription = {
    en = "Clear all the rubbish in Millbrook, then tell Pip.",
    ru = "Уберите весь мусор в Миллбруке и скажите Пипу.",
  },
  SortingGame = { en = "The sorting game", ru = "Игра в сортировку" },
  SortingGameDescription = {
    en = "Take the bin bags by Millbrook's recycling machine, and sort them in it.",
    ru = "Возьмите мешки у сортировочной машины Миллбрука и рассортируйте их в ней.",
  },
  Kite = { en = "A kite", ru = "Воздушный змей" },
  KiteDescription = {
    en = "Bring Pip two planks and two pieces of plastic for a kite.",
    ru = "Принесите Пипу две доски и два куска пластика для змея.",
  },
}
