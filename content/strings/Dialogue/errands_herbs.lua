-- Pip's and Mila's errands of the herbs: Pip wants to grow herbs like his aunt, and she teaches
-- him, a lesson at a time.
return {
  PipHerbTeaAsk = {
    en = "Auntie Mila let me in her garden! She showed me mint and sage and the fuzzy one. I want to say thank you properly.",
    ru = "Тётя Мила пустила меня в свой сад! Показала мяту, шалфей и ещё такую пушистую. Хочу сказать ей спасибо по-настоящему.",
  },
  PipHerbTeaHow = {
    en = "She loves berry tea. Berries from your pond, and your kiln brews it. Will you make her a cup, from me?",
    ru = "Она обожает ягодный чай. Ягоды у вас у пруда, а заваривает его ваша печь. Сделаете ей чашку? От меня.",
  },
  PipHerbTeaTip = {
    en = "Four berries and a drop of water, that's how she likes it. The bushes by your pond have loads.",
    ru = "Четыре ягодки и капля воды, вот как она любит. На кустах у вашего пруда их полно.",
  },
  PipHerbTeaTakeTip = {
    en = "Take it to her while it's warm! And say it's from me.",
    ru = "Несите, пока тёплый! И скажите, что от меня.",
  },
  MilaHerbTeaThanks = {
    en = "Berry tea? Oh, lovely. Let me guess who sent it. Someone short, with mud on both knees?",
    ru = "Ягодный чай? Какая прелесть. Дайте угадаю, кто прислал. Кто-то маленький и с грязными коленками?",
  },
  MilaHerbTeaPip = {
    en = "He was at my gate at seven this morning. If he means it, then I'll teach him. Through you, since you've the land.",
    ru = "Он стоял у моей калитки в семь утра. Раз всерьёз, буду его учить. Через вас, ведь земля-то у вас.",
  },
  MilaPumpAsk = {
    en = "Lesson one: seedlings are fussy. Draw them water from the pump in your yard, never from the pond. Here, carrot seeds for his patch.",
    ru = "Урок первый: рассада капризная. Воду ей берите из колонки во дворе, а не из пруда. Вот, семена моркови для его грядки.",
  },
  MilaPumpTip = {
    en = "The pump in your yard. Pond water is for ducks, not for seedlings.",
    ru = "Колонка у вас во дворе. Прудовая вода для уток, а не для рассады.",
  },
  MilaPatchTip = {
    en = "Sow his carrots in one of your little plots and keep it wet. Carrots forgive a beginner nearly anything.",
    ru = "Посейте его морковь на одном из огородиков и не давайте земле сохнуть. Морковь новичку почти всё прощает.",
  },
  PipPumpTip = {
    en = "Auntie says seedlings only drink pump water. They're fussier than me!",
    ru = "Тётя говорит, рассада пьёт только воду из колонки. Привередливее меня!",
  },
  PipPatchTip = {
    en = "Is my patch up yet? I'd dig it myself, but I'm not allowed up the road on my own.",
    ru = "На моей грядке уже взошло? Я бы сам вскопал, да одного меня по дороге не пускают.",
  },
  PipPatchThanks = {
    en = "Are these from my patch? Mine? Really mine?",
    ru = "Это с моей грядки? С моей? Правда с моей?",
  },
  PipPatchCount = {
    en = "One, two, three! I'm keeping the biggest for ever. Well, until supper.",
    ru = "Раз, два, три! Самую большую оставлю навсегда. Ну, до ужина.",
  },
  PipNewsAsk = {
    en = "Tell Auntie Mila they came up! Tell her they're orange all the way through!",
    ru = "Скажите тёте Миле, что взошло! Скажите, что они насквозь оранжевые!",
  },
  PipNewsTip = {
    en = "Did you tell Auntie Mila? Did you say orange all the way through?",
    ru = "Вы сказали тёте Миле? А про «насквозь оранжевые» сказали?",
  },
  MilaNewsHello = {
    en = "I heard somebody whooping across the square. I take it the carrots came up?",
    ru = "Кто-то так вопил на всю площадь. Как я понимаю, морковь взошла?",
  },
  MilaNewsReply = {
    en = "All three. He says they're orange all the way through.",
    ru = "Все три. Говорит, насквозь оранжевые.",
  },
  MilaWheatAsk = {
    en = "Good. Carrots are quick, so now for patience. Grow some wheat in your plots, five of it. The stall sells the seed.",
    ru = "Хорошо. Морковь скорая, теперь поучимся терпению. Вырастите на огородиках пшеницу, пять снопов. Семена на рынке.",
  },
  MilaLessonTeaAsk = {
    en = "And while it grows, brew two cups of berry tea. A lesson goes down better with tea.",
    ru = "А пока растёт, заварите два ягодных чая. Под чай любой урок легче усваивается.",
  },
  MilaWheatTip = {
    en = "Wheat takes its time. Don't stand over it; it grows no faster for being watched.",
    ru = "Пшеница растёт не спеша. Не стойте над ней: от того, что на неё смотрят, быстрее не вырастет.",
  },
  MilaLessonTeaTip = {
    en = "Two cups of berry tea from your kiln, one for me and one for Pip. He takes his with extra berries.",
    ru = "Два ягодных чая из вашей печи, мне и Пипу. Он любит, чтобы ягод побольше.",
  },
  PipWheatTip = {
    en = "Auntie says wheat is for patience. I've got loads of patience. Is it ready yet?",
    ru = "Тётя говорит, пшеница учит терпению. У меня терпения целая куча. Ну что, уже выросла?",
  },
  MilaWheatThanks = {
    en = "Five, and every ear full. You waited for it, I can tell. That's the whole lesson.",
    ru = "Пять, и колос к колосу. Видно, что дождались. В этом и весь урок.",
  },
  MilaLessonTeaThanks = {
    en = "Still warm. Pip will pretend he likes it without sugar. Thank you.",
    ru = "Ещё тёплый. Пип будет делать вид, что любит без сахара. Спасибо.",
  },
  MilaWordAsk = {
    en = "He's earned it. Tell Pip that, come spring, he'll have a bed of his own beside my herbs.",
    ru = "Он заслужил. Передайте Пипу: весной у него будет своя грядка рядом с моими травами.",
  },
  PipWordHello = {
    en = "You've got that face again. Is it about the wheat? Did Auntie say something?",
    ru = "У вас опять такое лицо. Это про пшеницу? Тётя что-то сказала?",
  },
  PipWordReply = {
    en = "Come spring, you'll have a bed of your own, right beside her herbs.",
    ru = "Весной у тебя будет своя грядка, прямо рядом с её травами.",
  },
  PipWordJoy = {
    en = "My own bed! I'll grow mint, and sage, and the fuzzy one. And one carrot, for luck.",
    ru = "Своя грядка! Посажу мяту, шалфей и ту пушистую. И одну морковку, на удачу.",
  },
}
