-- Vera's fourth errands, for the post: how she asks, and how she and Oskar answer.
return {
  VeraBoardAsk = {
    en = "Since the river began to clear, the whole valley is posting orders. Your board is so full that the papers blow off into the pond!",
    ru = "С тех пор как река стала чище, заказы шлёт вся долина. Ваша доска так забита, что листки улетают в пруд!",
  },
  VeraBoardPlanks = {
    en = "Make it bigger for me? Ten planks and four bricks, and it will hold twice as many.",
    ru = "Сделаете её побольше? Десять досок и четыре кирпича, и на ней поместится вдвое больше.",
  },
  VeraBiggerBoardTip = {
    en = "Ten planks from your bench and four bricks from the kiln. The board upgrades from its own screen.",
    ru = "Десять досок с верстака и четыре кирпича из печи. Улучшить доску можно прямо в её меню.",
  },
  VeraWellTip = {
    en = "Folk will walk to your board from all over the valley. Put a well by the house, so there's clean water for them.",
    ru = "К вашей доске теперь пойдут со всей долины, а путь неблизкий. Выкопайте у дома колодец, чтобы людям было чем напиться.",
  },
  VeraBucketTip = {
    en = "Is the well up? Draw the first bucket yourself. My gran always said it brings luck.",
    ru = "Колодец готов? Первое ведро наберите сами. Бабушка говорила, это к удаче.",
  },
  VeraWaterTip = {
    en = "Bring me six buckets from your well, would you? The post office kettle hasn't had a clean drop in years.",
    ru = "Принесёте мне шесть вёдер воды из колодца? Почтовый чайник уже сколько лет не видел чистой воды.",
  },
  VeraWaterThanks = {
    en = "Clean, and cold, and it doesn't smell of the river at all! The kettle's going on this minute.",
    ru = "Чистая, холодная и совсем не пахнет рекой! Сейчас же ставлю чайник.",
  },
  VeraMillLetterAsk = {
    en = "Now, take this letter up to Oskar. My thanks for the flour, and news of your well: he knows a good well when he tastes one.",
    ru = "А это письмо отнесите Оскару. Тут моё спасибо за муку и новость про ваш колодец: Оскар в колодцах знает толк.",
  },
  VeraLetterTip = {
    en = "The letter's for Oskar, at the mill in your hollow. Mind you don't get it wet.",
    ru = "Письмо для Оскара, на мельницу у вас в лощине. Смотрите не намочите.",
  },
  OskarLetterHello = {
    en = "Post, all the way up here? Nobody has brought me a letter since the Works shut.",
    ru = "Почта, да ещё сюда? Мне писем не носили с тех пор, как закрылся завод.",
  },
  OskarLetterRead = {
    en = "Hm, hm... thanks for the flour... a well by your house... A second good well in the hollow! I'll come down and taste it.",
    ru = "Так-так... спасибо за муку... колодец у вашего дома... Второй хороший колодец в лощине! Спущусь, попробую водицы.",
  },
  OskarReplyAsk = {
    en = "Tell Vera I'll answer her in person: on Sunday I'm bringing her a sack of the new flour.",
    ru = "Передайте Вере, что отвечу ей лично: в воскресенье принесу ей мешок свежей муки.",
  },
  VeraReplyHello = {
    en = "Back from the mill already? Well, what did the old grump say?",
    ru = "Уже с мельницы? Ну, что сказал наш ворчун?",
  },
  VeraReplyTell = {
    en = "He's coming down on Sunday to taste the well, and bringing you a sack of flour.",
    ru = "В воскресенье спустится попробовать воду из колодца и принесёт вам мешок муки.",
  },
  VeraReplyBye = {
    en = "A whole sack! I'll have to bake, then. Thank you: the post hasn't been this busy in years.",
    ru = "Целый мешок! Придётся печь пироги. Спасибо вам: у почты давно не было столько хлопот.",
  },
  VeraWorksAsk = {
    en = "One more thing. Ilya wrote to ask if your new board takes orders from the Works. Take him my answer: it does, and the post carries them.",
    ru = "И ещё. Илья спрашивал в письме, примет ли ваша новая доска заказы с завода. Отнесите ему мой ответ: примет, а почта всё доставит.",
  },
  VeraWorksTip = {
    en = "My answer's for Ilya, up the road in the Works' yard.",
    ru = "Ответ для Ильи, вверх по дороге, во дворе завода.",
  },
  IlyaWorksThanks = {
    en = "From Vera? \"The board takes your orders, the post carries them.\" Ha! The Works is in business again.",
    ru = "От Веры? «Доска примет ваши заказы, почта доставит». Ха! Завод снова при деле.",
  },
  IlyaWorksReply = {
    en = "Post your first order, and it'll be on the board by morning.",
    ru = "Пишите первый заказ: к утру он будет на доске.",
  },
  IlyaWorksBye = {
    en = "Then I'll write it tonight. Filters, I think. Everyone needs filters.",
    ru = "Тогда напишу его сегодня же. Фильтры, пожалуй. Фильтры нужны всем.",
  },
}
