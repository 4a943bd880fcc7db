-- Hints of the first lessons, beside what they point at.
return {
  QuestBoxHint = { en = "Your next task is always written here.", ru = "Здесь всегда написано, что делать дальше." },
  JoystickHint = { en = "Put your thumb here and slide it to walk.", ru = "Поставьте палец сюда и ведите им, чтобы идти." },
  ActionButtonHint = {
    en = "Something is in reach! Tap here to use it.", ru = "Что-то совсем рядом! Нажмите сюда, чтобы им воспользоваться.",
  },
  CameraPadHint = { en = "Drag here to look around.", ru = "Ведите пальцем здесь, чтобы осмотреться." },
  ActionButtonHoldHint = {
    en = "Hold this button down to clear the rubbish away.", ru = "Удерживайте эту кнопку, чтобы убрать мусор.",
  },
  InventoryButtonHint = {
    en = "Everything you gather goes into your bag. Take a look!", ru = "Всё, что вы собираете, попадает в сумку. Загляните!",
  },
  InventoryBagHint = {
    en = "Here is all you carry. Close the bag when you are done.", ru = "Здесь всё, что у вас с собой. Закройте сумку, когда посмотрите.",
  },
  GardenBedMenuHint = {
    en = "This is your garden bed. Pour in some water first, then sow.", ru = "Это ваша грядка. Сначала налейте воды, потом сейте.",
  },
  GardenGrowHint = {
    en = "With water in the bed, tap here to sow your seeds.", ru = "Когда в грядке есть вода, нажмите сюда, чтобы посеять.",
  },
}
