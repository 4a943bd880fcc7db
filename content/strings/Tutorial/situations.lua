-- Hints of the lessons that come when they are first needed.
return {
  BagFullHint = {
    en = "Your bag is full. Here are some crystals for more room: open the bag.",
    ru = "Рюкзак полон. Вот кристаллы, чтобы освободить место: откройте рюкзак.",
  },
  BuyCellsHint = { en = "Tap here to add cells to your bag.", ru = "Нажмите здесь, чтобы добавить ячейки в рюкзак." },
  EnergyBarHint = {
    en = "Work takes energy, and yours has run out. It comes back with time.",
    ru = "Работа отнимает энергию, и у вас она кончилась. Со временем она восстановится.",
  },
  EatHint = {
    en = "Food brings it back at once. There is a loaf of bread in your bag: open it and eat.",
    ru = "Еда вернёт её сразу. В рюкзаке лежит буханка хлеба: откройте его и поешьте.",
  },
  OpenCraftAgainHint = { en = "A job can be hurried. Open the station again.", ru = "Работу можно ускорить. Откройте станцию ещё раз." },
  BoostHint = {
    en = "Crystals finish a job at once. This first boost is on us.",
    ru = "Кристаллы сразу завершают работу. Первое ускорение за наш счёт.",
  },
  DestroyHint = {
    en = "This one takes more than a tap: press and hold until it gives way.",
    ru = "Здесь одного нажатия мало: нажмите и держите, пока не поддастся.",
  },
}
