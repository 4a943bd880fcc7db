-- What Ilya and Vera say of his fourth errands.
return {
  IlyaWasteAsk = {
    en = "The furnace burns clean now. But look at what the filter line throws out: sludge and slag, all day long. I'd like it to be good for something.",
    ru = "Печь теперь горит чисто. А посмотрите, что выбрасывает линия фильтров: шлам да шлак, целый день. Хочу, чтобы и это шло в дело.",
  },
  IlyaWasteSlabs = {
    en = "Slag pressed with a little stone makes good slabs. Four would mend the road down to Millbrook, where the rain washes it out.",
    ru = "Шлак с горстью камня прессуется в хорошие плиты. Четырёх хватит, чтобы залатать дорогу в Миллбрук, там, где её размывает дождём.",
  },
  IlyaWasteLamp = {
    en = "And the sludge is half old oil. Run it through a filter, and it burns in a lamp. Vera's square is dark at night.",
    ru = "А шлам — это наполовину старое масло. Если пропустить его через фильтр, оно горит в фонаре. На площади у Веры по ночам темно.",
  },
  IlyaWasteTip = {
    en = "The slag's in the skip and the sludge in the tank, both beside the filter line. Your workbench does the rest.",
    ru = "Шлак в контейнере, шлам в баке, оба рядом с линией фильтров. Остальное сделает ваш верстак.",
  },
  IlyaSlabsThanks = {
    en = "Good, solid slabs! The carts won't sink on the road any more. Slag, would you believe it.",
    ru = "Хорошие, крепкие плиты! Теперь телеги на дороге не увязнут. И это из шлака, подумать только.",
  },
  VeraLampThanks = {
    en = "A lamp? From Ilya, for the square? Oh, I'll stand it right by the post office. No more reading addresses by moonlight!",
    ru = "Фонарь? От Ильи, для площади? Поставлю прямо у почты. Больше не придётся читать адреса при луне!",
  },
  VeraLampWord = {
    en = "Tell him it's lit, and that the whole town came out to look. And that I said thank you.",
    ru = "Скажите ему, что он горит и весь город вышел посмотреть. И передайте от меня спасибо.",
  },
  IlyaLightThanks = {
    en = "The whole town came out? For my lamp? Well. I'll have to make a few more.",
    ru = "Весь город вышел? Ради моего фонаря? Ну и ну. Придётся сделать ещё парочку.",
  },
  IlyaSkipAsk = {
    en = "One thing first. The slag skip fills so fast that it keeps spilling into the yard. Eight pieces of scrap and six stones would make it bigger.",
    ru = "Но сначала вот что. Контейнер для шлака наполняется так быстро, что всё время сыплется во двор. Восемь кусков лома и шесть камней, и он станет больше.",
  },
  IlyaSkipTip = {
    en = "The skip stands beside the filter line in the hall. Bring scrap and stone, and upgrade it there.",
    ru = "Контейнер стоит рядом с линией фильтров в цеху. Принесите лом и камень и улучшите его прямо там.",
  },
  IlyaStationAsk = {
    en = "And whatever waste you've got left, take it to the recycling station down by the river. It sorts out more than you'd think.",
    ru = "А что останется из отходов, несите на станцию переработки у реки. Она вытащит из них больше, чем кажется.",
  },
  IlyaStationTip = {
    en = "The recycling station is down by the river. A sack of slag or a drum of sludge will do.",
    ru = "Станция переработки внизу у реки. Подойдёт мешок шлака или бочка шлама.",
  },
  IlyaSkipThanks = {
    en = "Bigger, is it? Then it won't spill into the yard every few minutes. The robots will be bored.",
    ru = "Больше, говорите? Значит, не будет сыпаться во двор каждые пять минут. Роботам станет скучно.",
  },
  IlyaTankAsk = {
    en = "Now the tank. When it spills, the sludge goes straight into the river. Four bricks from your kiln and eight scrap would make it bigger too.",
    ru = "Теперь бак. Когда он переполняется, шлам течёт прямо в реку. Четыре кирпича из вашей печи и восемь кусков лома, и он тоже станет больше.",
  },
  IlyaTankTip = {
    en = "The sludge tank stands beside the filter line, next to the skip. Bricks come out of your kiln, two stones each.",
    ru = "Бак для шлама стоит у линии фильтров, рядом с контейнером. Кирпичи даёт ваша печь, по два камня на штуку.",
  },
  IlyaTankThanks = {
    en = "The tank too? Then the river gets nothing from us but clean water. That's how it should have been from the start.",
    ru = "И бак тоже? Значит, река теперь получает от нас только чистую воду. Так и должно было быть с самого начала.",
  },
  IlyaWasteBye = {
    en = "Slabs, a lamp, a skip and a tank that hold. The Works used to take from the valley. It's nice to give something back.",
    ru = "Плиты, фонарь, надёжные контейнер и бак. Раньше завод только брал у долины. Приятно что-то вернуть.",
  },
}
