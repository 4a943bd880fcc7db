return {
  Wood = { en = "Wood", ru = "Древесина" },
  WoodDescription = {
    en = "Good for building. Burns for half a minute.",
    ru = "Годится для стройки. Горит полминуты.",
  },
  Stone = { en = "Stone", ru = "Камень" },
  StoneDescription = {
    en = "For foundations and bricks.",
    ru = "Для фундаментов и кирпичей.",
  },
  Ore = { en = "Copper ore", ru = "Медная руда" },
  OreDescription = {
    en = "An upgraded kiln melts it into ingots.",
    ru = "Улучшенная печь переплавит её в слитки.",
  },
  Scrap = { en = "Scrap metal", ru = "Металлолом" },
  ScrapDescription = {
    en = "Rusty, but it deserves a second life.",
    ru = "Ржавый, но достоин второй жизни.",
  },
  Plastic = { en = "Plastic", ru = "Пластик" },
  PlasticDescription = {
    en = "Better in a filter than in the pond.",
    ru = "В фильтре ему лучше, чем в пруду.",
  },
  Charcoal = { en = "Charcoal", ru = "Уголь" },
  CharcoalDescription = {
    en = "Burns for two minutes, with some smoke.",
    ru = "Горит две минуты и немного дымит.",
  },
  Biofuel = { en = "Biofuel", ru = "Биотопливо" },
  BiofuelDescription = {
    en = "Burns for five minutes without smoke.",
    ru = "Горит пять минут и совсем не дымит.",
  },
  Plank = { en = "Plank", ru = "Доска" },
  PlankDescription = {
    en = "Smooth, straight and ready for building.",
    ru = "Гладкая, ровная и готова к стройке.",
  },
  Brick = { en = "Brick", ru = "Кирпич" },
  BrickDescription = {
    en = "Fired in the kiln to last.",
    ru = "Обожжён в печи на века.",
  },
  Ingot = { en = "Copper ingot", ru = "Медный слиток" },
  IngotDescription = {
    en = "For machines and upgrades.",
    ru = "Для машин и улучшений.",
  },
  Filter = { en = "Filter", ru = "Фильтр" },
  FilterDescription = {
    en = "The heart of every cleaner.",
    ru = "Сердце любого очистителя.",
  },
  TrashBag = { en = "Rubbish bag", ru = "Пакет мусора" },
  TrashBagDescription = {
    en = "Sort it to find something useful.",
    ru = "Рассортируйте, и найдётся что-то полезное.",
  },
  TrashSack = { en = "Rubbish sack", ru = "Мешок мусора" },
  TrashSackDescription = {
    en = "A lot to sort, and a lot to find.",
    ru = "Много работы и много находок.",
  },
}
