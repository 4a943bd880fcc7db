-- The third errands of Oskar, Ilya and Pixel: a title and what to do.
return {
  RoundTheOldOutfall = { en = "Round the old outfall", ru = "В обход старого стока" },
  RoundTheOldOutfallDescription = {
    en = "Solve the new pipe board on the way into the hall, and send the last pipes round the old outfall.",
    ru = "Соберите новую трубную доску у входа в цех и пустите последние трубы в обход старого стока.",
  },
  CopperFromTheOldPipes = { en = "Copper from the old pipes", ru = "Медь старых труб" },
  CopperFromTheOldPipesDescription = {
    en = "Tell Ilya in the Works' yard that the water runs through the new pipes.",
    ru = "Скажите Илье во дворе завода, что вода пошла по новым трубам.",
  },
  SteamPipesForTheFurnace = { en = "Steam pipes for the furnace", ru = "Паровые трубы для печи" },
  SteamPipesForTheFurnaceDescription = {
    en = "Solve the pipe board between the doors of rooms 1 and 2, so that the furnace's steam runs where it should.",
    ru = "Соберите трубную доску между дверями первой и второй комнат, чтобы пар от печи шёл куда надо.",
  },
  CopperForTheSails = { en = "Copper for the sails", ru = "Медь для крыльев" },
  CopperForTheSailsDescription = {
    en = "Bring Oskar two copper ingots for the bearings of his windmill's sails. An upgraded kiln melts ore into them.",
    ru = "Принесите Оскару два медных слитка для подшипников мельничных крыльев. Улучшенная печь плавит их из руды.",
  },
  TheSailsTurn = { en = "The sails turn", ru = "Крылья крутятся" },
  TheSailsTurnDescription = {
    en = "Tell Ilya at the Works that the sails of Oskar's windmill turn again.",
    ru = "Скажите Илье на заводе, что крылья мельницы Оскара снова крутятся.",
  },
  BreadForTheNightShift = { en = "Bread for the night shift", ru = "Хлеб для ночной смены" },
  BreadForTheNightShiftDescription = {
    en = "Take two loaves of bread up to Ilya for the night shift at the Works.",
    ru = "Отнесите Илье на завод два каравая хлеба для ночной смены.",
  },
}
