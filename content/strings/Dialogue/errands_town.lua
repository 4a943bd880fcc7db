-- The errands of Mila, Vera and Pip: how each asks, and how each thanks.
return {
  MilaSeedsAsk = {
    en = "Half the gardens in town stand bare. Make me six carrot seeds at your bench, and I'll share them out.",
    ru = "В городе пустует полсада. Сделайте на верстаке шесть семечек моркови, а я их раздам.",
  },
  MilaSeedsThanks = {
    en = "Plump little seeds! The Millers' garden will have carrots by summer.",
    ru = "Какие пухлые семечки! У Мельниковых к лету будет морковь.",
  },
  MilaCarrotsAsk = {
    en = "Now I'm making soup for the whole square. Grow me ten carrots, would you?",
    ru = "А теперь я варю суп на всю площадь. Вырастите мне десять морковок?",
  },
  MilaCarrotsThanks = {
    en = "Ten carrots, and not a worm among them! Take a bowl of the first soup.",
    ru = "Десять морковок, и ни одного червячка! Возьмите миску первого супа.",
  },
  MilaHerbsAsk = {
    en = "And one more kindness: take this chamomile to Vera. She's been coughing over her letters.",
    ru = "И ещё одна просьба: отнесите эту ромашку Вере. Она всё кашляет над письмами.",
  },
  MilaHerbsTip = {
    en = "The chamomile is for Vera, at the post office. Brew it hot, tell her!",
    ru = "Ромашка для Веры, она на почте. Скажите ей заваривать горячей!",
  },

  VeraLetterAsk = {
    en = "A letter for Pip, all the way from the coast! Would you give it to him? He'll burst.",
    ru = "Письмо для Пипа, с самого побережья! Передадите ему? Он будет прыгать до потолка.",
  },
  PipLetterThanks = {
    en = "A letter! For me? It's from my cousin! She's seen a real whale!",
    ru = "Письмо! Мне? Это от сестрёнки! Она видела настоящего кита!",
  },
  VeraShelfAsk = {
    en = "Letters pile up on my counter. Six planks would make a shelf of pigeonholes.",
    ru = "Письма громоздятся на прилавке. Из шести досок выйдет полка с ячейками.",
  },
  VeraShelfThanks = {
    en = "A hole for every street! The post has never looked so tidy.",
    ru = "По ячейке на каждую улицу! На почте ещё никогда не было так опрятно.",
  },
  VeraUpriverAsk = {
    en = "One more thing: walk up to the barrier on the road upriver, and see if the post could get through.",
    ru = "И ещё: дойдите до заграждения на дороге вверх по реке и посмотрите, пройдёт ли там почта.",
  },
  VeraUpriverTip = {
    en = "The barrier is at the end of town, on the road upriver. Tell me if the way is clear!",
    ru = "Заграждение в конце города, на дороге вверх по реке. Расскажите, свободен ли путь!",
  },
  VeraHerbsThanks = {
    en = "Chamomile, from Mila? Bless her. My throat feels better already.",
    ru = "Ромашка от Милы? Вот душа! Горлу уже легче.",
  },

  PipSquareAsk = {
    en = "The square is all over rubbish. If you clear it, I'll show you something great!",
    ru = "На площади кругом мусор. Если уберёте, я покажу вам кое-что классное!",
  },
  PipSquareTip = {
    en = "There's still rubbish about. Look by the fountain and behind the stall!",
    ru = "Мусор ещё остался. Посмотрите у фонтана и за прилавком!",
  },
  PipSquareThanks = {
    en = "Wow, it's so clean! You can see the stones are blue.",
    ru = "Ух ты, как чисто! Видно даже, что камни синие.",
  },
  PipSortingAsk = {
    en = "Here's the great thing: the sorting machine by the road! Take the bin bags beside it and play it.",
    ru = "А вот и классное: сортировочная машина у дороги! Возьмите мешки рядом с ней и поиграйте.",
  },
  PipSortingTip = {
    en = "The bin bags are right by the machine. Put one in, and sort it all by colour!",
    ru = "Мешки лежат прямо у машины. Положите один и разложите всё по цветам!",
  },
  PipKiteAsk = {
    en = "Your pond is clean now, so I want to fly a kite there! Can you make me one? Two planks, two bits of plastic.",
    ru = "Ваш пруд теперь чистый, и я хочу запустить там змея! Сделаете мне? Две доски и два куска пластика.",
  },
  PipKiteTip = {
    en = "A kite needs two planks and two bits of plastic. Then it flies!",
    ru = "Для змея нужны две доски и два куска пластика. И он полетит!",
  },
  PipKiteThanks = {
    en = "My own kite! I'll fly it over the hollow, so you'll see it from your house.",
    ru = "Мой собственный змей! Я запущу его над лощиной, вы увидите его из дома.",
  },
}
