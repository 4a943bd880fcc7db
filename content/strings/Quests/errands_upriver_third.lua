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
  CopperForTheWheel = { en = "Copper for the wheel", ru = "Медь для колеса" },
  CopperForTheWheelDescription = {
    en = "Bring Oskar two copper ingots for his mill wheel. An upgraded kiln melts ore into them.",
    ru = "Принесите Оскару два медных слитка для мельничного колеса. Улучшенная печь плавит их из руды.",
  },
  TheWheelTurns = { en = "The wheel turns", ru = "Колесо крутится" },
  TheWheelTurnsDescription = {
    en = "Tell Ilya at the Works that Oskar's mill wheel turns again.",
    ru = "Скажите Илье на заводе, что мельничное колесо Оскара снова крутится.",
  },
  BreadForTheNightShift = { en = "Bread for the night shift", ru = "Хлеб для ночной смены" },
  BreadForTheNightShiftDescription = {
    en = "Take two loaves of bread up to Ilya for the night shift at the Works.",
    ru = "Отнесите Илье на завод два каравая хлеба для ночной смены.",
  },
}
