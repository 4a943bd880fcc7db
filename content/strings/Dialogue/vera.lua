-- Vera, the postmistress: her call, the order board, and a friendship that grows with orders.
return {
  VeraCallHello = {
    en = "Hello? Is this the hollow? Vera here, from the post office in Millbrook.",
    ru = "Алло! Это лощина? Говорит Вера с почты в Миллбруке.",
  },
  VeraCallBoard = {
    en = "Oskar told me all about you. Folks here need things made, so I've pinned an order board by your house.",
    ru = "Оскар мне всё о вас рассказал. Людям нужны разные вещи, так что я повесила доску заказов у вашего дома.",
  },
  VeraCallOrders = {
    en = "Take an order, bring it to whoever asked, and you'll make friends all over town.",
    ru = "Берите заказ, несите тому, кто просил, и весь город станет вам другом.",
  },
  VeraBoardTip = {
    en = "The board is by your house. Orders don't wait forever, mind the time!",
    ru = "Доска у вашего дома. Заказы не ждут вечно, следите за временем!",
  },
  VeraFriends = {
    en = "You've become a real neighbour. Millbrook is glad of you, and so am I.",
    ru = "Вы стали настоящим соседом. Миллбрук вам рад, и я тоже.",
  },

  VeraParcelHere = {
    en = "There you are! Here's your parcel, safe and sound. Someone wrapped it with a lot of care.",
    ru = "Вот и вы! Ваша посылка, целая и невредимая. Кто-то завернул её с большой заботой.",
  },
  VeraParcelReply = { en = "Who could have sent it?", ru = "Кто же мог её прислать?" },
  VeraParcelBye = {
    en = "A friend you haven't met yet, I'd say. Go on, open it!",
    ru = "Думаю, друг, с которым вы ещё не знакомы. Ну же, открывайте!",
  },

  VeraTalkLetters = {
    en = "Letters are coming again! Last week, three. The week before, none.",
    ru = "Снова приходят письма! На прошлой неделе три. А до того ни одного.",
  },
  VeraTalkTown = {
    en = "Everyone in town knows your name now. Good news travels fast.",
    ru = "Теперь весь город знает ваше имя. Добрые вести быстро разносятся.",
  },
  VeraTalkBye = { en = "I must get back to my parcels. See you!", ru = "Мне пора к посылкам. До встречи!" },

  VeraGiftLove = { en = "For me? You shouldn't have! I love it.", ru = "Это мне? Не стоило! Мне очень нравится." },
  VeraGiftThanks = { en = "How thoughtful, thank you.", ru = "Как заботливо, спасибо." },
  VeraGiftPolite = { en = "Oh. I'll, um, post it to someone who needs it.", ru = "Ой. Я, пожалуй, отправлю это тому, кому нужнее." },
}
