-- Ilya's chapter in the Works, from the guards on: a title and what to do.
return {
  PastTheGuards = { en = "Past the guards", ru = "Мимо охраны" },
  PastTheGuardsDescription = {
    en = "The Works' guards are awake. Crouch through their blind spots and reach the hall's gate unseen.",
    ru = "Охрана завода проснулась. Пригнитесь, держитесь вне их взгляда и доберитесь до ворот цеха незамеченными.",
  },
  FuseBox = { en = "The fuse box", ru = "Щиток" },
  FuseBoxDescription = {
    en = "Mend the burnt-out fuse box in the hall to open the second room.",
    ru = "Почините перегоревший щиток в цехе, чтобы открыть вторую комнату.",
  },
  SecondRoom = { en = "The second room", ru = "Вторая комната" },
  SecondRoomDescription = {
    en = "Get the water through the pipe board in the second room to open the control room.",
    ru = "Пустите воду по щиту с трубами во второй комнате, чтобы открыть пультовую.",
  },
  ControlRoom = { en = "The control room", ru = "Пультовая" },
  ControlRoomDescription = {
    en = "Solve the control room's pipe board and its terminal before the clock runs out.",
    ru = "Решите щит с трубами и терминал пультовой, пока не вышло время.",
  },
  MainComputer = { en = "The main computer", ru = "Главный компьютер" },
  MainComputerDescription = {
    en = "Switch the main computer on, and take the first filter from the production line.",
    ru = "Включите главный компьютер и заберите с линии первый фильтр.",
  },
  GoodsAndWaste = { en = "Goods and waste", ru = "Товары и отходы" },
  GoodsAndWasteDescription = {
    en = "Collect two filters from the line, empty the sludge tank of its waste, and show Ilya in the yard.",
    ru = "Соберите с линии два фильтра, опустошите бак для шлама и покажите всё Илье во дворе.",
  },
  AnOverflow = { en = "An overflow", ru = "Переполнение" },
  AnOverflowDescription = {
    en = "Wait in the yard until a storage overflows, clear the piles the trash robots leave, and tell Ilya.",
    ru = "Подождите во дворе, пока хранилище не переполнится, уберите кучи мусорных роботов и расскажите Илье.",
  },
  RiverRunsClear = { en = "The river runs clear", ru = "Чистая река" },
  RiverRunsClearDescription = {
    en = "Clear the old rubbish from the Works' yard, then tell Ilya.",
    ru = "Уберите старый мусор со двора завода и расскажите Илье.",
  },
}
