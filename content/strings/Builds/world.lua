return {
  MiniCleaner = { en = "Eco beacon", ru = "Экомаяк" },
  MiniCleanerDescription = {
    en = "Start it once, and it keeps cleaning.",
    ru = "Запустите один раз, и он будет чистить сам.",
  },
  DroppedPile = { en = "Dropped things", ru = "Брошенные вещи" },
  DroppedPileDescription = {
    en = "Pick them up before they turn to rubbish.",
    ru = "Подберите, пока они не стали мусором.",
  },
  Trader = { en = "Trader", ru = "Торговец" },
  TraderDescription = {
    en = "Buys your harvest and sells seeds.",
    ru = "Покупает урожай и продаёт семена.",
  },
  Stock = { en = "Storeroom", ru = "Кладовая" },
  StockDescription = {
    en = "A shelf for every material and food.",
    ru = "Своя полка для всех материалов и еды.",
  },
  Mine = { en = "Mine", ru = "Шахта" },
  MineDescription = {
    en = "Brings up stone and ore.",
    ru = "Даёт камень и руду.",
  },
  ["Board with orders"] = { en = "Order board", ru = "Доска заказов" },
}
