-- The story's chapters 2 to 5, and the errands that its people give: a title and what to do.
return {
  SturdierBench = { en = "A sturdier bench", ru = "Крепкий верстак" },
  SturdierBenchDescription = {
    en = "Give your workbench a sturdier top: four planks and four stones.",
    ru = "Сделайте верстаку крепкую столешницу: четыре доски и четыре камня.",
  },
  TellOskar = { en = "The bench is ready", ru = "Верстак готов" },
  TellOskarDescription = {
    en = "Tell Oskar at the windmill that the bench is ready.",
    ru = "Скажите Оскару на мельнице, что верстак готов.",
  },
  ShowOskarTheBench = { en = "Come and see", ru = "Приходите посмотреть" },
  ShowOskarTheBenchDescription = {
    en = "Walk Oskar down to your yard and show him the workbench.",
    ru = "Проводите Оскара к себе во двор и покажите ему верстак.",
  },
  LiftHome = { en = "A lift home", ru = "Домой с ветерком" },
  LiftHomeDescription = {
    en = "Carry Oskar back up to the windmill.",
    ru = "Отвезите Оскара обратно на мельницу.",
  },
  OskarHomeAgain = { en = "Home again", ru = "Снова дома" },
  OskarHomeAgainDescription = { en = "Say goodbye to Oskar at the windmill.", ru = "Попрощайтесь с Оскаром у мельницы." },
  CallFromThePost = { en = "A call from the post", ru = "Звонок с почты" },
  CallFromThePostDescription = { en = "Someone is calling. Pick up the phone.", ru = "Вам звонят. Возьмите трубку." },
  GoodNeighbours = { en = "Good neighbours", ru = "Добрые соседи" },
  GoodNeighboursDescription = {
    en = "Become friends with Vera: take orders from the board, talk and bring gifts.",
    ru = "Подружитесь с Верой: выполняйте заказы с доски, заходите поболтать и дарите подарки.",
  },

  LittlePlots = { en = "Little plots", ru = "Огородик" },
  LittlePlotsDescription = {
    en = "Mila has marked out a corner of the yard for small plots. Dig one there from the build menu.",
    ru = "Мила отметила во дворе уголок для маленьких грядок. Вскопайте там одну через меню стройки.",
  },
  HelloPip = { en = "Say hello to Pip", ru = "Знакомство с Пипом" },
  HelloPipDescription = { en = "Mila's nephew Pip wants to meet you.", ru = "Племянник Милы, Пип, хочет с вами познакомиться." },
  LostParcel = { en = "The lost parcel", ru = "Потерянная посылка" },
  -- The title of the entry that Vera's letter starts, which goes by the quest's name.
  ["Vera. The lost parcel"] = { en = "The lost parcel", ru = "Потерянная посылка" },
  LostParcelDescription = {
    en = "A parcel with your name on it waits at the post office. Fetch it from Vera in Millbrook.",
    ru = "На почте вас ждёт посылка с вашим именем. Заберите её у Веры в Миллбруке.",
  },
  PlanksForTheMill = { en = "Planks for the mill", ru = "Доски для мельницы" },
  PlanksForTheMillDescription = {
    en = "Bring Oskar six planks for the mill's steps.",
    ru = "Принесите Оскару шесть досок для ступенек мельницы.",
  },

  CallFromUpriver = { en = "A call from upriver", ru = "Звонок с верховья" },
  CallFromUpriverDescription = { en = "Ilya is calling. Pick up the phone.", ru = "Звонит Илья. Возьмите трубку." },
  UpTheRoad = { en = "Up the road", ru = "Вверх по дороге" },
  UpTheRoadDescription = {
    en = "The barrier is open. Follow the road upriver and find Ilya in the Works' yard.",
    ru = "Заграждение открыто. Идите по дороге вверх по реке и найдите Илью во дворе завода.",
  },
  FirstPipes = { en = "The first pipes", ru = "Первые трубы" },
  FirstPipesDescription = {
    en = "In the factory hall, turn the pipe pieces until the water runs through.",
    ru = "В цехе завода поворачивайте трубы, пока по ним не побежит вода.",
  },
  SortingTheRubbish = { en = "Sorting the rubbish", ru = "Сортировка мусора" },
  SortingTheRubbishDescription = {
    en = "Bring rubbish to the recycling station in the yard and sort it into its containers.",
    ru = "Принесите мусор на станцию переработки во дворе и разложите его по контейнерам.",
  },
  SickTerminal = { en = "The sick terminal", ru = "Больной терминал" },
  SickTerminalDescription = {
    en = "A virus has got into the terminal in the first room. Beat it at its own game.",
    ru = "В терминал первой комнаты пробрался вирус. Победите его в его же игре.",
  },
  LockedDoors = { en = "Locked doors", ru = "Запертые двери" },
  LockedDoorsDescription = {
    en = "Tell Ilya in the yard how the hall went.",
    ru = "Расскажите Илье во дворе, как дела в цехе.",
  },
}
