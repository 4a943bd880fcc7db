-- Ilya's fourth errands: a title and what to do.
return {
  SlabsForTheRoad = { en = "Slabs for the road", ru = "Плиты для дороги" },
  SlabsForTheRoadDescription = {
    en = "Make four slag slabs at the workbench, from the sacks in the hall's skip and a little stone, and bring them to Ilya.",
    ru = "Сделайте на верстаке четыре шлаковые плиты из шлака, что в контейнере цеха, и камня и принесите их Илье.",
  },
  LampForTheSquare = { en = "A lamp for the square", ru = "Фонарь для площади" },
  LampForTheSquareDescription = {
    en = "Make a street lamp at the workbench, from a drum of sludge, a filter and scrap, and take it to Vera in Millbrook.",
    ru = "Сделайте на верстаке уличный фонарь из бочки шлама, фильтра и лома и отнесите его Вере в Миллбрук.",
  },
  LightOnTheSquare = { en = "Light on the square", ru = "Свет на площади" },
  LightOnTheSquareDescription = {
    en = "Tell Ilya at the Works that his lamp burns on Millbrook's square.",
    ru = "Скажите Илье на заводе, что его фонарь горит на площади Миллбрука.",
  },
  BiggerSkip = { en = "A bigger skip", ru = "Контейнер побольше" },
  BiggerSkipDescription = {
    en = "Upgrade the slag skip in the hall with scrap and stone, so that it holds more before it overflows.",
    ru = "Улучшите контейнер для шлака в цеху ломом и камнем, чтобы он вмещал больше и не переполнялся.",
  },
  TheSkipHolds = { en = "The skip holds", ru = "Контейнер готов" },
  TheSkipHoldsDescription = {
    en = "Tell Ilya in the Works' yard that the slag skip is bigger now.",
    ru = "Скажите Илье во дворе завода, что контейнер для шлака теперь больше.",
  },
  TheRestToTheStation = { en = "The rest to the station", ru = "Остальное на станцию" },
  TheRestToTheStationDescription = {
    en = "Sort a sack of slag or a drum of sludge at the recycling station in the Works' yard.",
    ru = "Рассортируйте мешок шлака или бочку шлама на станции переработки во дворе завода.",
  },
  BiggerTank = { en = "A bigger tank", ru = "Бак побольше" },
  BiggerTankDescription = {
    en = "Upgrade the sludge tank in the hall with four bricks from the kiln and eight scrap, so that less sludge runs into the river.",
    ru = "Улучшите бак для шлама в цеху четырьмя кирпичами из печи и восемью кусками лома, чтобы в реку стекало меньше шлама.",
  },
  TheTankHolds = { en = "The tank holds", ru = "Бак готов" },
  TheTankHoldsDescription = {
    en = "Tell Ilya in the Works' yard that the sludge tank is bigger now.",
    ru = "Скажите Илье во дворе завода, что бак для шлама теперь больше.",
  },
}
