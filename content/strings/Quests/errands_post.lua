-- Vera's fourth errands, for the post: a title and what to do.
return {
  ABiggerBoard = { en = "A bigger board", ru = "Доска побольше" },
  ABiggerBoardDescription = {
    en = "Make ten planks and fire four bricks, and upgrade the order board by the house.",
    ru = "Сделайте десять досок, обожгите четыре кирпича и улучшите доску заказов у дома.",
  },
  WellForTheValley = { en = "A well for the valley", ru = "Колодец для всей долины" },
  WellForTheValleyDescription = {
    en = "Build a well on the building plot at home, so that everyone who comes to the board finds clean water.",
    ru = "Постройте колодец на стройплощадке у дома, чтобы у всех, кто приходит к доске, была чистая вода.",
  },
  TheFirstBucket = { en = "The first bucket", ru = "Первое ведро" },
  TheFirstBucketDescription = {
    en = "Draw the first water from your new well.",
    ru = "Наберите первую воду из нового колодца.",
  },
  WaterForThePost = { en = "Water for the post", ru = "Вода для почты" },
  WaterForThePostDescription = {
    en = "Bring Vera six buckets of clean water, at the post office in Millbrook.",
    ru = "Принесите Вере на почту в Миллбрук шесть вёдер чистой воды.",
  },
  LetterForTheMill = { en = "A letter for the mill", ru = "Письмо на мельницу" },
  LetterForTheMillDescription = {
    en = "Take Vera's letter to Oskar, at his mill in Willow Hollow.",
    ru = "Отнесите письмо Веры Оскару на мельницу в Ивовой лощине.",
  },
  WordFromTheMill = { en = "Word from the mill", ru = "Весточка с мельницы" },
  WordFromTheMillDescription = {
    en = "Tell Vera, at the post office, what Oskar answered.",
    ru = "Расскажите Вере на почте, что ответил Оскар.",
  },
  OrdersFromTheWorks = { en = "Orders from the Works", ru = "Заказы с завода" },
  OrdersFromTheWorksDescription = {
    en = "Take Vera's answer up to Ilya in the Works' yard: the bigger board takes the Works' orders too.",
    ru = "Отнесите ответ Веры Илье во двор завода: новая доска принимает и заказы с завода.",
  },
}
