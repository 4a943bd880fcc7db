-- The errands of Oskar and Ilya, and Pixel's small one: a title and what to do.
return {
  CartTrack = { en = "The cart track", ru = "Тележная дорога" },
  CartTrackDescription = {
    en = "Break up the three boulders that rolled onto Oskar's cart track below the grove. The stone is yours to keep.",
    ru = "Разбейте три валуна, что скатились на тележную дорогу Оскара под рощей. Камень оставьте себе.",
  },
  GrainForTheMill = { en = "Grain for the mill", ru = "Зерно для мельницы" },
  GrainForTheMillDescription = {
    en = "Grow wheat in your garden bed and bring Oskar six sheaves.",
    ru = "Вырастите пшеницу на грядке и принесите Оскару шесть снопов.",
  },
  PlanksForTheWorks = { en = "Planks for the Works", ru = "Доски для завода" },
  PlanksForTheWorksDescription = {
    en = "Take four planks from Oskar up the road to Ilya at the Works.",
    ru = "Отнесите Илье на завод четыре доски от Оскара.",
  },
  SeedsToKeep = { en = "Seeds to keep", ru = "Семена про запас" },
  SeedsToKeepDescription = {
    en = "Keep four wheat seeds at home. The sturdy workbench makes two from a sheaf.",
    ru = "Припасите дома четыре семени пшеницы. Крепкий верстак делает два из снопа.",
  },
  FilterForTheMill = { en = "A filter for the mill", ru = "Фильтр для мельницы" },
  FilterForTheMillDescription = {
    en = "Bring Oskar a filter for the well by his mill.",
    ru = "Принесите Оскару фильтр для колодца у мельницы.",
  },
  KilnAtHome = { en = "A kiln at home", ru = "Своя печь" },
  KilnAtHomeDescription = {
    en = "Build a kiln in your yard.",
    ru = "Постройте у себя во дворе печь для обжига.",
  },
  BricksForTheFurnace = { en = "Bricks for the furnace", ru = "Кирпичи для заводской печи" },
  BricksForTheFurnaceDescription = {
    en = "Fire two bricks in your kiln and bring them to Ilya at the Works.",
    ru = "Обожгите в своей печи два кирпича и принесите их Илье на завод.",
  },
}
