-- The spring fair on the square, as Vera, Mila, Oskar and Pip talk of it.
return {
  VeraFairAsk = {
    en = "Spring's come to the valley, and so has the post. It's time Millbrook had its fair again!",
    ru = "В долину пришла весна, а с ней и почта. Пора Миллбруку снова устроить ярмарку!",
  },
  VeraFairStalls = {
    en = "The old stalls went for firewood years ago. Six planks would make new ones.",
    ru = "Старые прилавки давно ушли на дрова. Из шести досок выйдут новые.",
  },
  VeraStallsThanks = {
    en = "Good straight boards! The stalls will stand by the fountain, like they used to.",
    ru = "Какие ровные доски! Прилавки встанут у фонтана, как раньше.",
  },
  VeraFairTea = {
    en = "Mila wants a tea table beside them. She asked if you'd brew her two teas.",
    ru = "Мила хочет поставить рядом чайный столик. Просила, чтобы вы заварили ей два чая.",
  },
  VeraFairOskar = {
    en = "And Oskar... he's never once come to the fair. Crowds frighten him more than storms.",
    ru = "А Оскар... он ни разу не приходил на ярмарку. Толпы он боится больше, чем бури.",
  },
  VeraFairOskarReply = { en = "Could a friend talk him round?", ru = "А если его уговорит друг?" },
  VeraFairOskarHow = {
    en = "A good friend might. Sit with him, bring him something he likes.",
    ru = "Хороший друг, может, и уговорит. Посидите с ним, принесите что-нибудь, что он любит.",
  },
  VeraHearthThanks = {
    en = "Oskar's coming? And a hearth for him! I'll have it built by the fountain tonight.",
    ru = "Оскар придёт? И очаг для него! Сегодня же сложим его у фонтана.",
  },
  VeraOpensAsk = {
    en = "Stalls, tea, prizes, a hearth. Would you tell Oskar the square is ready for him?",
    ru = "Прилавки, чай, призы, очаг. Скажете Оскару, что площадь его ждёт?",
  },
  VeraStallsTip = {
    en = "Six planks, from the workbench at your house. The stalls can't stand on good wishes.",
    ru = "Шесть досок с верстака у вашего дома. На одних добрых пожеланиях прилавок не устоит.",
  },
  VeraFriendTip = {
    en = "Oskar likes bread, planks, a good filter. And a chat, when he's in the mood.",
    ru = "Оскар любит хлеб, доски, хороший фильтр. И поговорить, когда есть настроение.",
  },
  VeraHearthTip = {
    en = "Stone for Oskar's hearth: the mine behind the square digs it all day.",
    ru = "Камень для очага Оскара: шахта за площадью добывает его весь день.",
  },

  MilaFairTeaThanks = {
    en = "Two pots already! The whole square will smell of berries.",
    ru = "Уже два чайника! Вся площадь будет пахнуть ягодами.",
  },
  MilaPrizesAsk = {
    en = "This week's contest is the fair's too: the best grower wins. The trader sells grow mix. Two bags for prizes?",
    ru = "Конкурс этой недели тоже ярмарочный: победит лучший огородник. У торговца продаётся стимулятор роста. Возьмёте два на призы?",
  },
  MilaPrizesThanks = {
    en = "Proper prizes. Pip has already asked if he can enter. With one carrot.",
    ru = "Настоящие призы. Пип уже спрашивал, можно ли ему участвовать. С одной морковкой.",
  },
  MilaFairTeaTip = {
    en = "Berries from the pond, water, and the kiln. You know the way of it now.",
    ru = "Ягоды с пруда, вода и печь. Вы теперь и сами знаете.",
  },
  MilaPrizesTip = {
    en = "Grow mix, from the stall on the square. Two bags will do.",
    ru = "Стимулятор роста, в лавке на площади. Двух хватит.",
  },

  OskarFairOpens = {
    en = "You've that look of a messenger again. What does Vera say?",
    ru = "У вас опять вид гонца. Что говорит Вера?",
  },
  OskarFairOpensReply = {
    en = "The square is ready for you. Stalls, tea, and a hearth by the fountain.",
    ru = "Площадь вас ждёт. Прилавки, чай и очаг у фонтана.",
  },
  OskarFairFlour = {
    en = "A hearth of my own, in town. Then I'll grind the best flour I have, and come down early.",
    ru = "Свой очаг, в городе. Тогда смелю лучшую муку и приду пораньше.",
  },
  OskarFairYes = {
    en = "Vera's fair... You know, for a friend like you, I might come. Just this once.",
    ru = "Ярмарка Веры... Знаете, ради такого друга, как вы, я, пожалуй, приду. Один разок.",
  },
  OskarHearthAsk = {
    en = "But I'll want something to do with my hands. A hearth to bake at. Take Vera six stones for it.",
    ru = "Только мне нужно будет чем-то занять руки. Очаг, чтобы печь хлеб. Отнесите Вере шесть камней для него.",
  },
  OskarFairShy = {
    en = "A fair? All those people looking at me? I'd sooner mend sails in a gale.",
    ru = "Ярмарка? Все эти люди будут на меня смотреть? Уж лучше чинить паруса в бурю.",
  },
  OskarHearthTip = {
    en = "Six good stones, to Vera. The mine in town has plenty.",
    ru = "Шесть хороших камней, Вере. В городской шахте их полно.",
  },

  PipFairStoneAsk = {
    en = "A fair! Do you know how it starts? Everyone goes to the stone by the mine, and it goes BANG!",
    ru = "Ярмарка! А знаете, как она начинается? Все идут к камню у шахты, и он такой — БАХ!",
  },
  PipFairStoneHow = {
    en = "Grandpa says whoever sees it shatter first has luck all spring. Go and look, quick!",
    ru = "Дедушка говорит: кто первым увидит, как он раскалывается, тому всю весну везёт. Бегите скорее!",
  },
  PipFairStoneTip = {
    en = "The stone, by the mine! Before anyone else sees it!",
    ru = "Камень, у шахты! Пока никто не увидел!",
  },

  FairStoneThought = {
    en = "So this is Pip's stone. It hums when you come close, as if it's warm inside.",
    ru = "Так вот он, камень Пипа. Рядом с ним слышно гудение, будто внутри тепло.",
  },
  FairStoneLuck = {
    en = "A touch and it would fly apart. Luck all spring, then.",
    ru = "Тронь — и разлетится. Значит, вся весна будет удачной.",
  },
}
