-- The opening chapter, quest by quest: a title and what to do.
return {
  TakeTheTools = { en = "The first tools", ru = "Первые инструменты" },
  TakeTheToolsDescription = { en = "Take the axe and the pickaxe from the lockers.", ru = "Возьмите топор и кирку из шкафчиков." },
  IntoThePast = { en = "Into the past", ru = "В прошлое" },
  IntoThePastDescription = {
    en = "Step into the time machine, then walk up into the hollow.",
    ru = "Войдите в машину времени, а потом поднимитесь в лощину.",
  },
  ClearTheYard = { en = "A clean yard", ru = "Чистый двор" },
  ClearTheYardDescription = {
    en = "Pixel is pointing at the rubbish in the yard. Clear all of it.",
    ru = "Пиксель показывает на мусор во дворе. Уберите его весь.",
  },
  FellTheDeadTrees = { en = "Dead wood", ru = "Сухие деревья" },
  FellTheDeadTreesDescription = { en = "Fell the two dead trees in the yard.", ru = "Срубите два сухих дерева во дворе." },
  FirstHarvest = { en = "First harvest", ru = "Первый урожай" },
  FirstHarvestDescription = {
    en = "Water the bed, grow 12 carrots and show them to Mila in Millbrook.",
    ru = "Полейте грядку, вырастите 12 морковок и покажите их Миле в Миллбруке.",
  },
  MarketDay = { en = "Market day", ru = "Базарный день" },
  MarketDayDescription = {
    en = "Sell carrots to the trader in Millbrook until you have 120 coins.",
    ru = "Продайте морковь торговцу в Миллбруке, чтобы набралось 120 монет.",
  },
  BuildTheCleaner = { en = "A water cleaner", ru = "Очиститель воды" },
  BuildTheCleanerDescription = { en = "Build a water cleaner by the pond.", ru = "Постройте очиститель воды у пруда." },
  CleanThePond = { en = "A clear pond", ru = "Чистый пруд" },
  CleanThePondDescription = {
    en = "Keep the water cleaner burning, and tell Oskar at the windmill.",
    ru = "Пусть очиститель воды работает, а вы расскажите об этом Оскару на мельнице.",
  },
}
