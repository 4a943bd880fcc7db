-- Mila, the herbalist by Millbrook's square: her first harvest, her chats and her thanks for gifts.
return {
  MilaHarvestAsk = {
    en = "You're the one who moved into the hollow! Grow me a first harvest, and bring the carrots here.",
    ru = "Так это вы поселились в лощине! Вырастите первый урожай и принесите морковь сюда.",
  },
  MilaPlotsTip = {
    en = "One more thing: I've staked out a sunny corner of your yard for little plots. Dig one and sow what you like!",
    ru = "И ещё: я отметила во дворе солнечный уголок для огородика. Вскопайте грядочку и посейте что хотите!",
  },
  MilaPlotsAsk = {
    en = "Have you dug a plot in the corner I marked out? Little plots are the best place for seeds.",
    ru = "Вы уже вскопали грядочку в уголке, что я отметила? Семенам там лучше всего.",
  },
  MilaHarvestLook = { en = "Are those your carrots? Let me see!", ru = "Это ваша морковь? Дайте взглянуть!" },
  MilaHarvestThanks = {
    en = "Sweet and crisp! May I keep two for my soup? Take these seeds in return.",
    ru = "Сладкая и хрустящая! Можно, я оставлю две для супа? Вот вам семена взамен.",
  },
  MilaCleanerTip = {
    en = "Oskar up at the windmill knows all about cleaners. Ask him if you get stuck.",
    ru = "Оскар с мельницы знает об очистителях всё. Спросите его, если что.",
  },
  MilaPipTip = {
    en = "My nephew Pip keeps asking about you. Go and say hello, he's by the fountain.",
    ru = "Мой племянник Пип всё о вас расспрашивает. Поздоровайтесь с ним, он у фонтана.",
  },

  MilaTalkHerbs = {
    en = "Chamomile for sleep, mint for cheer. The land remembers, if you let it.",
    ru = "Ромашка для сна, мята для радости. Земля всё помнит, если ей позволить.",
  },
  MilaTalkPond = {
    en = "They say your pond is blue again. I'll come and pick water mint there!",
    ru = "Говорят, ваш пруд снова голубой. Приду собирать там водяную мяту!",
  },
  MilaTalkBye = { en = "Come back soon, and mind your seedlings.", ru = "Заходите ещё и берегите рассаду." },

  MilaGiftLove = { en = "Oh, how lovely! You know just what I like.", ru = "Ах, какая прелесть! Вы знаете, что я люблю." },
  MilaGiftThanks = { en = "Thank you, that's kind of you.", ru = "Спасибо, как мило с вашей стороны." },
  MilaGiftPolite = { en = "Oh... well, it's the thought that counts.", ru = "Ох... что ж, главное — внимание." },
}
