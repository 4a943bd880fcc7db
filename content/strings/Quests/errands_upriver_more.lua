-- The second errands of Oskar, Ilya and Pixel: a title and what to do.
return {
  TasteOfSummer = { en = "A taste of summer", ru = "Вкус лета" },
  TasteOfSummerDescription = {
    en = "Grow tomatoes in your garden bed from Mila's seeds, and bring Oskar three.",
    ru = "Вырастите на грядке помидоры из семян Милы и принесите Оскару три штуки.",
  },
  SupperAtTheMill = { en = "Supper at the mill", ru = "Ужин на мельнице" },
  SupperAtTheMillDescription = {
    en = "Oskar asks Ilya to supper at the mill. Take him the invitation at the Works.",
    ru = "Оскар зовёт Илью на ужин. Передайте приглашение Илье на заводе.",
  },
  SeedsOfSummer = { en = "Seeds of summer", ru = "Семена лета" },
  SeedsOfSummerDescription = {
    en = "Keep two tomato seeds at home. The workbench makes two from one tomato.",
    ru = "Припасите дома два семечка помидоров. Верстак делает два из одного помидора.",
  },
  TomatoesForTheNightShift = { en = "Tomatoes for the night shift", ru = "Помидоры для ночной смены" },
  TomatoesForTheNightShiftDescription = {
    en = "Bring Ilya two tomatoes for the night shift at the Works.",
    ru = "Принесите Илье на завод два помидора для ночной смены.",
  },
  TheEmberStone = { en = "The ember stone", ru = "Жар-камень" },
  TheEmberStoneDescription = {
    en = "Break the ember stone on the edge of Millbrook, and keep its ore.",
    ru = "Разбейте жар-камень на краю Миллбрука, а руду оставьте себе.",
  },
  AnswerForOskar = { en = "An answer for Oskar", ru = "Ответ Оскару" },
  AnswerForOskarDescription = {
    en = "Tell Oskar at the windmill that Ilya will come to supper.",
    ru = "Скажите Оскару на мельнице, что Илья придёт на ужин.",
  },
}
