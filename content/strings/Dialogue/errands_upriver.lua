-- What Oskar, Ilya and Pixel say of their errands, and what the player answers.
return {
  OskarCartTrackAsk = {
    en = "Boulders rolled down onto my cart track below the grove. Break them up for me? Keep the stone, you'll want it one day.",
    ru = "На мою тележную дорогу под рощей скатились валуны. Разобьёте их? Камень оставьте себе, ещё пригодится.",
  },
  OskarCartTrackThanks = {
    en = "The track is clear! My old cart will roll like new.",
    ru = "Дорога чиста! Моя старая тележка покатится как новая.",
  },
  ReplyGladToHelp = { en = "Glad to help!", ru = "Всегда пожалуйста!" },
  ReplyAnythingElse = { en = "Anything else I can do?", ru = "Чем ещё помочь?" },
  OskarGrainAsk = {
    en = "Now, a mill stands idle without grain. Here are wheat seeds: grow them, and bring me six sheaves.",
    ru = "А мельница без зерна стоит. Вот семена пшеницы: вырастите их и принесите мне шесть снопов.",
  },
  OskarGrainTip = {
    en = "Wheat likes plenty of water. Keep the bed wet, and it ripens in no time.",
    ru = "Пшеница любит воду. Поливайте грядку, и она поспеет в два счёта.",
  },
  OskarGrainThanks = {
    en = "Fine golden wheat! Here's bread, baked from the last of my flour.",
    ru = "Славная золотая пшеница! Вот вам хлеб из последней муки.",
  },
  OskarPlanksUpriverAsk = {
    en = "One more thing. Ilya at the Works needs planks for his scaffold. Take him four, will you?",
    ru = "И ещё. Илье на заводе нужны доски для лесов. Отнесёте ему четыре?",
  },
  PixelSeedsToKeep = {
    en = "Beep! Let's keep some sheaves back for seeds. Four seeds, and the bed never waits. I've noted it!",
    ru = "Бип! Оставим пару снопов на семена. Четыре семечка, и грядка не будет ждать. Я записал!",
  },
  OskarFilterThanks = {
    en = "A filter from Ilya? My well water tasted of the river. Not any more!",
    ru = "Фильтр от Ильи? Вода в моём колодце отдавала рекой. Больше не будет!",
  },
  OskarKilnTip = {
    en = "He says you're to build a kiln. Ten stones, four logs and a few coins. You have the stone from my track.",
    ru = "Он говорит, вам строить печь. Десять камней, четыре полена да немного монет. Камень с моей дороги у вас есть.",
  },
  OskarFilterWait = {
    en = "Ilya's sending a filter for my well? Bring it by when you have one.",
    ru = "Илья передаёт фильтр для моего колодца? Заносите, как будет.",
  },

  IlyaFilterAsk = {
    en = "Oskar's well draws from the river, poison and all. A filter would mend it. Make one at your bench and take it to him.",
    ru = "Колодец Оскара берёт воду из реки, вместе с отравой. Фильтр это исправит. Сделайте его на верстаке и отнесите Оскару.",
  },
  IlyaFilterWait = {
    en = "You have a filter! Take it to Oskar for his well. He'll know where it goes.",
    ru = "У вас есть фильтр! Отнесите его Оскару для колодца. Он знает, куда его ставить.",
  },
  IlyaKilnAsk = {
    en = "The Works' furnace has cracks in its lining. Build a kiln at home, and I'll tell you what to fire.",
    ru = "В кладке заводской печи трещины. Постройте у себя печь для обжига, а я скажу, что в ней обжечь.",
  },
  IlyaBricksAsk = {
    en = "Two bricks from your kiln will patch the furnace. Fire them and bring them up here.",
    ru = "Два кирпича из вашей печи залатают кладку. Обожгите их и принесите сюда.",
  },
  IlyaBricksThanks = {
    en = "Proper bricks, and still warm! The furnace will hold now.",
    ru = "Настоящие кирпичи, ещё тёплые! Теперь печь выдержит.",
  },
  IlyaBricksReply = { en = "Anything for the river.", ru = "Ради реки что угодно." },
  IlyaBricksBye = {
    en = "You're a real engineer now. Don't tell Oskar I said so.",
    ru = "Вы теперь настоящий инженер. Только Оскару не говорите.",
  },
  IlyaPlanksThanks = {
    en = "Planks from Oskar! Just what the scaffold needs. Tell him thanks from me.",
    ru = "Доски от Оскара! Как раз для лесов. Передайте ему от меня спасибо.",
  },
}
