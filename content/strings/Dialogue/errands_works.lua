-- What Ilya, Pixel and Vera say of the old trash robot that is mended for the valley.
return {
  IlyaRobotAsk = {
    en = "See the trash robot by the charger, the one with moss on its lid? It rusted fast there years ago. I'd like to mend it and set it to work for the valley.",
    ru = "Видите робота-уборщика у зарядки, того, что с мхом на крышке? Он там приржавел много лет назад. Хочу починить его и пустить работать на всю долину.",
  },
  IlyaRobotParts = {
    en = "Six pieces of scrap for new wheels, and four bricks for plates over its belly. Your kiln fires those.",
    ru = "Шесть кусков лома на новые колёса и четыре кирпича, чтобы закрыть ему брюхо. Их обжигает ваша печь.",
  },
  PixelRobotRound = {
    en = "Beep! A robot needs a round. From the lookout over the hollow I can see the whole valley. I'll map it one there!",
    ru = "Бип! Роботу нужен маршрут. Со смотровой площадки над лощиной видна вся долина. Там я его и проложу!",
  },
  PixelRobotCarrots = {
    en = "And Ilya eats from tins. Tins! Beep, bad. I'll keep watch over a carrot patch at home. Three carrots for him?",
    ru = "А Илья ест из консервных банок. Из банок! Бип, так нельзя. Я посторожу грядку моркови дома. Три морковки для него?",
  },
  IlyaRobotTins = {
    en = "Tins are perfectly good food. ...Though a carrot would be nice, I suppose.",
    ru = "Консервы — отличная еда. ...Хотя от морковки я бы, пожалуй, не отказался.",
  },
  IlyaPartsTip = {
    en = "Scrap from the skip in your hollow, bricks from your kiln. Six and four, that's all it wants.",
    ru = "Лом из контейнера у вас в лощине, кирпичи из вашей печи. Шесть и четыре, больше ему ничего не нужно.",
  },
  PixelLookoutRound = {
    en = "Beep! The whole valley from up here: the hollow, the road, Millbrook, the Works' chimney far away...",
    ru = "Бип! Отсюда видна вся долина: лощина, дорога, Миллбрук, а вдалеке труба завода...",
  },
  PixelLookoutMapped = {
    en = "Round: mapped. Every path and every bin. The robot will never get lost. Beep!",
    ru = "Маршрут: проложен. Каждая тропинка, каждая урна. Робот ни за что не заблудится. Бип!",
  },
  IlyaRoundTip = {
    en = "Pixel wants the lookout at the far end of your hollow. Take the hoverboard, it's quicker.",
    ru = "Пикселю нужна смотровая площадка на дальнем краю вашей лощины. Езжайте на ховерборде, так быстрее.",
  },
  IlyaLessonTip = {
    en = "A sack from the slag skip in the hall, sorted at the recycling station out here. Pixel says the robot learns by watching.",
    ru = "Мешок из контейнера для шлака в цехе, а рассортировать его на станции переработки здесь, во дворе. Пиксель говорит, робот учится, глядя на вас.",
  },
  IlyaCarrotsTip = {
    en = "The carrots? The stall in Millbrook sells the seeds, I hear. Not that I'm waiting for them.",
    ru = "Морковь? Говорят, семена продают на рынке в Миллбруке. Не то чтобы я её ждал.",
  },
  IlyaPartsThanks = {
    en = "Scrap and bricks, just right. Wheels on, plate bolted, a drop of oil... Listen!",
    ru = "Лом и кирпичи, то что нужно. Колёса на месте, плита прикручена, капля масла... Слышите?",
  },
  IlyaPartsHum = {
    en = "It hums. Twenty years by that charger, and it hums like new.",
    ru = "Гудит. Двадцать лет простоял у зарядки, а гудит как новенький.",
  },
  PixelRoundMapped = {
    en = "Beep! Round mapped: the hollow, the road, Millbrook, the yard. Sorting: learned! Plastic here, metal there.",
    ru = "Бип! Маршрут готов: лощина, дорога, Миллбрук, двор. Сортировка: выучена! Пластик сюда, металл туда.",
  },
  IlyaRoundThanks = {
    en = "It watched you sort once and got it right. Took me a week, when I started here.",
    ru = "Один раз посмотрел, как вы сортируете, и всё понял. У меня на это ушла неделя, когда я сюда пришёл.",
  },
  IlyaCarrotsThanks = {
    en = "Real carrots. Crunchy ones, with the earth still on. Pixel, don't tell anyone I smiled.",
    ru = "Настоящая морковь. Хрустящая, ещё с землёй. Пиксель, только никому не говори, что я улыбался.",
  },
  PixelCarrotsTold = {
    en = "Beep! Told everyone.",
    ru = "Бип! Уже всем рассказал.",
  },
  IlyaRoadAsk = {
    en = "It's ready. Every morning it'll sweep the road down to Millbrook and back. Would you tell Vera first, so it doesn't give her a fright?",
    ru = "Готово. Каждое утро он будет подметать дорогу до Миллбрука и обратно. Предупредите Веру, ладно? А то ещё испугается.",
  },
  VeraRobotHello = {
    en = "A robot? On our road, every morning? ...Will it stop for the post cart?",
    ru = "Робот? На нашей дороге, каждое утро? ...А почтовую тележку он пропустит?",
  },
  VeraRobotReply = {
    en = "It stops for everyone. Pixel taught it.",
    ru = "Он всех пропускает. Его Пиксель учил.",
  },
  VeraRobotJoy = {
    en = "Then tell Ilya it can stop at the post for a drop of oil any morning. Or whatever it is robots like.",
    ru = "Тогда передайте Илье: пусть заезжает на почту за капелькой масла. Или что там роботы любят.",
  },
  IlyaLampAsk = {
    en = "And it turns round at the town end before dawn, in the dark. A lamp there, like Vera's: a drum of sludge, a filter and two scrap.",
    ru = "И разворачивается он в конце дороги у города ещё затемно. Поставить бы там фонарь, как у Веры: бочка шлама, фильтр и два куска лома.",
  },
  IlyaLampTip = {
    en = "Sludge from the tank in the hall, a filter off the line, and your workbench does the rest. Same as the first lamp.",
    ru = "Шлам из бака в цехе, фильтр с линии, а остальное сделает ваш верстак. Всё как с первым фонарём.",
  },
  VeraRobotLampThanks = {
    en = "Another of Ilya's lamps? For the end of the road, where the robot turns?",
    ru = "Ещё один фонарь от Ильи? В конец дороги, где робот разворачивается?",
  },
  VeraRobotLampSpot = {
    en = "Then it'll see its way, and so will anyone walking home late from the mill. I'll have it put up tonight.",
    ru = "Значит, и робот дорогу увидит, и всякий, кто поздно возвращается с мельницы. Сегодня же поставим.",
  },
}
