-- The third errands of Mila, Vera and Pip, for the harvest supper: how each asks, and how each
-- thanks.
return {
  MilaSupperAsk = {
    en = "The leaves are turning! Every autumn Millbrook had a harvest supper on the square. Let's have one again.",
    ru = "Листья желтеют! Раньше каждую осень в Миллбруке устраивали на площади праздник урожая. Давайте устроим снова.",
  },
  MilaPumpkinsAsk = {
    en = "A supper wants pumpkins. Grow me three at home? The stall sells the seeds.",
    ru = "А какой праздник без тыкв? Вырастите мне дома три штуки? Семена продают на рынке.",
  },
  MilaPumpkinsTip = {
    en = "Pumpkins take their time and drink a lot. Grow mix from the stall hurries them, but it's hard on the soil.",
    ru = "Тыквы растут не спеша и много пьют. Стимулятор с рынка их поторопит, только земле он не на пользу.",
  },
  MilaPumpkinsThanks = {
    en = "Look at the size of them! Three fat pumpkins, and not a worm between them.",
    ru = "Вот это тыквы! Три толстушки, и ни одного червячка.",
  },
  MilaSoupAsk = {
    en = "Now, soup. Two pots of pumpkin soup, with a carrot in each, and the whole square will come running.",
    ru = "Теперь суп. Две кастрюли тыквенного супа, в каждой по морковке, и сбежится вся площадь.",
  },
  MilaSoupKiln = {
    en = "Your kiln has to burn hotter for soup, mind. Six bricks and some scrap metal will do it.",
    ru = "Только для супа ваша печь должна греть жарче. Хватит шести кирпичей и немного металлолома.",
  },
  MilaSoupTip = {
    en = "Two pumpkin soups from your kiln. Upgrade it first: six bricks and four pieces of scrap metal.",
    ru = "Два тыквенных супа из вашей печи. Сначала улучшите её: шесть кирпичей и четыре куска металлолома.",
  },
  MilaSoupThanks = {
    en = "Oh, it smells like my grandmother's kitchen. Sunday, on the square. Bring your appetite!",
    ru = "Ох, пахнет, как на кухне у моей бабушки. В воскресенье, на площади. Приходите голодными!",
  },
  MilaSupperBye = {
    en = "A year ago nobody here had the heart for a supper. Now look at us.",
    ru = "Год назад ни у кого здесь не было сил на праздник. А теперь посмотрите на нас.",
  },

  VeraJarAsk = {
    en = "Oskar has caught a cold, and says he'll miss the supper. A jar of pumpkin soup would sort him out.",
    ru = "Оскар простыл и говорит, что на праздник не придёт. Банка тыквенного супа его живо поставит на ноги.",
  },
  VeraJarTip = {
    en = "No soup in the house? Your kiln makes it, once it's upgraded. Pumpkin, carrot and water.",
    ru = "Супа нет? Его варит ваша печь, если её улучшить. Тыква, морковь и вода.",
  },
  VeraJarTakeTip = {
    en = "Take the soup to Oskar while it's hot. His mill is up in your hollow.",
    ru = "Несите суп Оскару, пока горячий. Его мельница у вас в лощине.",
  },
  OskarJarThanks = {
    en = "Soup? For me? Achoo! Vera's been telling tales. Well, give it here, before it gets cold.",
    ru = "Суп? Мне? Апчхи! Это Вера наболтала. Ну давайте сюда, пока не остыл.",
  },
  OskarMendAsk = {
    en = "Ah, that's better already. Tell Vera I'll be at the supper, and I'll bring flour for the bread.",
    ru = "Ох, уже полегчало. Передайте Вере, что я приду на праздник и принесу муки на хлеб.",
  },
  VeraMendAsk = {
    en = "How's our miller? Still sneezing at the sails?",
    ru = "Ну как там наш мельник? Всё чихает на крылья?",
  },
  VeraMendReply = {
    en = "He's on the mend. He'll come, and bring flour for the bread.",
    ru = "Идёт на поправку. Придёт и принесёт муки на хлеб.",
  },
  VeraMendBye = {
    en = "I knew soup would do it. I'll put him down for the bread, then.",
    ru = "Я знала, что суп поможет. Тогда записываю его на хлеб.",
  },

  PipLanternAsk = {
    en = "Auntie Mila says there'll be a supper! I want to make a lantern, a pumpkin one, with a face. Will you get me a pumpkin?",
    ru = "Тётя Мила говорит, будет праздник! Я хочу сделать фонарь из тыквы, с рожицей. Достанете мне тыкву?",
  },
  PipLanternTip = {
    en = "A pumpkin, a real one! The ones on the stall's sign don't count.",
    ru = "Тыкву, настоящую! Та, что нарисована на вывеске рынка, не считается.",
  },
  PipLanternThanks = {
    en = "It's huge! I'll give it pointy teeth. And one eye winking.",
    ru = "Какая огромная! Я сделаю ей острые зубы. И чтобы один глаз подмигивал!",
  },
  PipRiddleAsk = {
    en = "Now ask Vera my riddle: round and orange, sits in the garden all summer, and gets a face in autumn. What is it?",
    ru = "А теперь загадайте Вере мою загадку: круглая, рыжая, всё лето сидит на грядке, а осенью у неё появляется лицо. Что это?",
  },
  PipRiddleTip = {
    en = "Did Vera guess my riddle? Don't help her!",
    ru = "Вера отгадала загадку? Только не подсказывайте!",
  },
  VeraRiddleHello = {
    en = "You've got that look. Pip has sent you with something, hasn't he?",
    ru = "У вас такой вид, будто вас прислал Пип. Угадала?",
  },
  VeraRiddleTell = {
    en = "A riddle: round and orange, in the garden all summer, and a face in autumn.",
    ru = "Загадка: круглая, рыжая, всё лето на грядке, а осенью с лицом.",
  },
  VeraRiddleAnswer = {
    en = "A pumpkin lantern, of course! Tell him nobody fools the postmistress. But it was a good one.",
    ru = "Тыквенный фонарь, конечно! Передайте ему, что почтальоншу не проведёшь. Но загадка хорошая.",
  },
}
