-- Ilya's and Pixel's fifth errands, the old trash robot put to work: a title and what to do.
return {
  PartsForAnOldRobot = { en = "Parts for an old robot", ru = "Детали для старого робота" },
  PartsForAnOldRobotDescription = {
    en = "Bring Ilya six pieces of scrap for the trash robot's wheels and four bricks, fired in your kiln, for its shell.",
    ru = "Принесите Илье шесть кусков лома на колёса робота-уборщика и четыре кирпича из вашей печи ему на корпус.",
  },
  ARoundForTheRobot = { en = "A round for the robot", ru = "Маршрут для робота" },
  ARoundForTheRobotDescription = {
    en = "Take Pixel up to the lookout over Willow Hollow, where it can map the robot's round of the valley.",
    ru = "Поднимитесь с Пикселем на смотровую площадку над Ивовой лощиной: оттуда он нанесёт на карту маршрут робота по долине.",
  },
  WhatGoesWhere = { en = "What goes where", ru = "Что куда" },
  WhatGoesWhereDescription = {
    en = "Sort a sack of slag or a drum of sludge from the hall at the recycling station in the Works' yard, so that the robot learns by watching.",
    ru = "Рассортируйте мешок шлака или бочку шлама из цеха на станции переработки во дворе завода: робот учится, глядя на вас.",
  },
  TheRoundIsMapped = { en = "The round is mapped", ru = "Маршрут готов" },
  TheRoundIsMappedDescription = {
    en = "Tell Ilya, in the Works' yard, that Pixel has mapped the robot's round and taught it to sort.",
    ru = "Расскажите Илье во дворе завода, что Пиксель проложил роботу маршрут и научил его сортировать.",
  },
  CarrotsForIlya = { en = "Carrots for Ilya", ru = "Морковь для Ильи" },
  CarrotsForIlyaDescription = {
    en = "Grow carrots in the little plots in the corner of your yard, from seeds that the stall sells, and bring Ilya three.",
    ru = "Вырастите морковь на огородиках в уголке вашего двора из семян с рынка и принесите Илье три морковки.",
  },
  ARobotOnTheRoad = { en = "A robot on the road", ru = "Робот на дороге" },
  ARobotOnTheRoadDescription = {
    en = "Tell Vera, at the post office in Millbrook, that Ilya's robot will sweep the road to town every morning.",
    ru = "Предупредите Веру на почте в Миллбруке, что робот Ильи будет каждое утро подметать дорогу в город.",
  },
  ALampAtTheTurning = { en = "A lamp at the turning", ru = "Фонарь на развороте" },
  ALampAtTheTurningDescription = {
    en = "Make a street lamp at the workbench, of a drum of sludge from the hall, a filter and two scrap, and bring it to Vera for the town end of the road.",
    ru = "Соберите на верстаке фонарь из бочки шлама из цеха, фильтра и двух кусков лома и отнесите его Вере: он встанет в конце дороги у города.",
  },
}
