-- What Oskar, Ilya and Pixel say of their second errands, and what the player answers.
return {
  OskarTomatoesAsk = {
    en = "You know what I miss? A ripe tomato, warm from the sun. My mother grew them by the mill. Mila gave you seeds, didn't she? Grow me three?",
    ru = "Знаете, чего мне не хватает? Спелого помидора, тёплого от солнца. Мать растила их у мельницы. Мила ведь дала вам семян? Вырастите мне три?",
  },
  OskarTomatoesTip = {
    en = "Tomatoes take their time, and they drink a lot. Fill the bed with water and let them be.",
    ru = "Помидоры не торопятся, зато пьют много. Налейте воды побольше и не мешайте им.",
  },
  OskarTomatoesThanks = {
    en = "Oh, the smell of them! Just like the old days. Here, for your trouble.",
    ru = "Ох, как пахнут! Прямо как в былые времена. Вот, за труды.",
  },
  PixelSeedsOfSummer = {
    en = "Beep! One tomato on the bench makes two seeds. Let's keep some for next summer. Noted!",
    ru = "Бип! Из одного помидора верстак сделает два семечка. Оставим на следующее лето. Записал!",
  },
  OskarSupperAsk = {
    en = "Now, that young Ilya works all hours up there. Tell him there's supper at the mill, whenever he likes.",
    ru = "А Илья там, наверху, трудится без продыху. Передайте ему: на мельнице его ждёт ужин, когда захочет.",
  },
  OskarSupperReply = { en = "I'll tell him.", ru = "Передам." },
  OskarSupperWait = {
    en = "Told Ilya yet? I've the pot ready, and the tomatoes.",
    ru = "Илье уже сказали? У меня и котелок готов, и помидоры.",
  },
  IlyaSupperThanks = {
    en = "Supper? At the mill? I can't remember when someone last cooked for me.",
    ru = "Ужин? На мельнице? Я уж и не помню, когда мне кто-то готовил.",
  },
  IlyaSupperReply = { en = "He means it, you know.", ru = "Он это от души." },
  IlyaTomatoesAsk = {
    en = "Tomatoes from your own bed, Oskar says? The night shift lives on dry rations. Two would be a feast!",
    ru = "Оскар говорит, у вас свои помидоры? Ночная смена сидит на сухпайке. Два помидора, и будет пир!",
  },
  IlyaTomatoesWait = {
    en = "The night shift asks after those tomatoes. Two will do.",
    ru = "Ночная смена всё спрашивает про помидоры. Хватит и двух.",
  },
  IlyaTomatoesThanks = {
    en = "Real tomatoes! The robots won't understand, but the night shift will.",
    ru = "Настоящие помидоры! Роботы не поймут, а вот ночная смена оценит.",
  },
  IlyaEmberAsk = {
    en = "On your way down, break the ember stone in Millbrook. Keep the ore: ingots are made of it, and your kiln will want some one day. And tell Oskar I'll come on Sunday, with a lamp for his cellar.",
    ru = "По пути вниз разбейте жар-камень в Миллбруке. Руду оставьте себе: из неё льют слитки, вашей печи когда-нибудь пригодится. И скажите Оскару, что приду в воскресенье, с лампой для погреба.",
  },
  IlyaEmberWait = {
    en = "The ember stone? A dark one with red veins, on the edge of Millbrook. Bring a pickaxe.",
    ru = "Жар-камень? Тёмный такой, с красными прожилками, на краю Миллбрука. Кирку не забудьте.",
  },
  IlyaAnswerWait = {
    en = "Oskar's waiting for my answer. Sunday, tell him, with a lamp.",
    ru = "Оскар ждёт ответа. Скажите: в воскресенье, с лампой.",
  },
  OskarAnswerThanks = {
    en = "Sunday, with a lamp! Then I'd better sweep the cellar. Thank you, friend.",
    ru = "В воскресенье, с лампой! Придётся подмести погреб. Спасибо, друг.",
  },
}
