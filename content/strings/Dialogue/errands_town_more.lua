-- The second errands of Mila, Vera and Pip: how each asks, and how each thanks.
return {
  MilaTomatoesAsk = {
    en = "Vera's cough is gone, she says. And your hollow's air is clean enough for tomatoes now!",
    ru = "Вера говорит, кашель как рукой сняло. А у вас в лощине воздух стал такой чистый, что вырастут даже помидоры!",
  },
  MilaBedAsk = {
    en = "They want room, though. Build a large garden bed at home, then grow me four for the stall.",
    ru = "Только им нужен простор. Постройте дома большую грядку, а потом вырастите мне четыре для прилавка.",
  },
  MilaBedTip = {
    en = "A large bed takes planks and compost, and your bench makes both. Compost is berries and a little wood.",
    ru = "Для большой грядки нужны доски и компост, и то и другое делается на верстаке. Компост — это ягоды и немного дерева.",
  },
  MilaTomatoesTip = {
    en = "Tomatoes are slow and thirsty. Give the bed plenty of water, and be patient.",
    ru = "Помидоры растут долго и любят пить. Налейте грядке побольше воды и наберитесь терпения.",
  },
  MilaTomatoesThanks = {
    en = "Real red tomatoes! Nobody in Millbrook has tasted one in years.",
    ru = "Настоящие красные помидоры! В Миллбруке их не пробовали уже много лет.",
  },
  MilaSpringSeedsAsk = {
    en = "Don't eat the rest! Six seeds from them at your bench, and every garden on the street gets tomatoes next spring.",
    ru = "Остальные не ешьте! Наберите из них на верстаке шесть семечек, и весной помидоры будут в каждом саду на улице.",
  },
  MilaSpringSeedsTip = {
    en = "Six tomato seeds, from your bench. One tomato gives two.",
    ru = "Шесть семечек томата, с вашего верстака. Из одного помидора выходит два.",
  },
  MilaSpringSeedsThanks = {
    en = "I'll dry them on my windowsill. Come spring, the whole street will be red.",
    ru = "Просушу их на подоконнике. Весной вся улица покраснеет.",
  },
  MilaPipsWord = {
    en = "Pip sent you? With a secret? Go on, then, I won't tell him you told.",
    ru = "Вас прислал Пип? С секретом? Ну говорите, я его не выдам.",
  },
  MilaPipsWordReply = {
    en = "He wants to grow herbs, like you. He's just too shy to ask.",
    ru = "Он хочет выращивать травы, как вы. Только стесняется попросить.",
  },
  MilaPipsWordBye = {
    en = "The little scamp! Tell him my garden gate is open any morning he likes.",
    ru = "Ах, сорванец! Передайте, что моя калитка открыта для него каждое утро.",
  },

  VeraParcelMillAsk = {
    en = "The road is open, so the post can travel again! First, a parcel for Oskar at the mill. It rattles.",
    ru = "Дорога открыта, и почта снова в пути! Для начала посылка Оскару на мельницу. Что-то в ней гремит.",
  },
  VeraParcelMillTip = {
    en = "Oskar's parcel goes to his mill, in your hollow. Don't shake it, I'm dying to know what it is.",
    ru = "Посылка Оскару, на мельницу у вас в лощине. Не трясите её, мне и так любопытно, что там.",
  },
  VeraPostWorksTip = {
    en = "A note from Oskar for Ilya? Up at the Works? Look at us, a real post again!",
    ru = "Записка от Оскара для Ильи? Наверх, на завод? Мы снова настоящая почта!",
  },
  OskarParcelThanks = {
    en = "New pins for the sails, at last! Vera's a wonder. The mill will turn smooth as butter.",
    ru = "Наконец-то новые шплинты для крыльев! Вера просто чудо. Мельница пойдёт как по маслу.",
  },
  OskarPostWorksAsk = {
    en = "While you're on the road: take this note up to Ilya. I owe him thanks for the well, and my knees don't do hills.",
    ru = "Раз уж вы в дороге, отнесите записку Илье на завод. Я ему должен спасибо за колодец, а в гору мне уже тяжело.",
  },
  IlyaPostWorksThanks = {
    en = "Post, up here? From Oskar? \"The well runs sweet. Come down for bread.\" Ha, I will!",
    ru = "Почта, сюда? От Оскара? «Вода в колодце сладкая. Заходи на хлеб». Ха, зайду!",
  },
  IlyaPostWorksReply = {
    en = "Vera says the post comes up the road from now on.",
    ru = "Вера говорит, теперь почта будет ходить и сюда.",
  },
  IlyaPostWorksBye = {
    en = "Then tell her the Works has an address again. That's a good feeling.",
    ru = "Тогда передайте ей, что у завода снова есть адрес. И это здорово.",
  },

  PipLookoutAsk = {
    en = "Psst! From the lookout in your hollow you can see the whole river. Go and look if it's still brown!",
    ru = "Пс-с! Со смотровой площадки у вас в лощине видно всю реку. Сходите посмотрите, она всё ещё бурая?",
  },
  PipLookoutTip = {
    en = "The lookout is at the edge of your hollow, where the hills start. Go on!",
    ru = "Площадка на краю вашей лощины, там, где начинаются холмы. Ну идите же!",
  },
  PipWordAsk = {
    en = "Still brown up by the Works? It won't be for long. Can I tell you a secret for Auntie Mila?",
    ru = "У завода ещё бурая? Это ненадолго. А можно вам доверить секрет для тёти Милы?",
  },
  PipWordShy = {
    en = "I want to grow herbs like her when I'm big. But I go all red when I try to say it. Will you tell her?",
    ru = "Я хочу, когда вырасту, растить травы, как она. Но как начну говорить, сразу краснею. Скажете ей?",
  },
  PipWordTip = {
    en = "Did you tell Auntie Mila yet? Don't make it sound silly!",
    ru = "Вы уже сказали тёте Миле? Только чтобы не глупо прозвучало!",
  },

  LookoutRiver = {
    en = "Pip was right: the whole river, from up here. Still brown below the Works.",
    ru = "Пип был прав: отсюда видна вся река. Под заводом она ещё бурая.",
  },
  LookoutRiverPip = {
    en = "But greener by the town than it was. A little more work, and it will run clear.",
    ru = "Но у города уже зеленее, чем было. Ещё немного, и она станет чистой.",
  },
}
