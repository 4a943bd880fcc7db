return {
  StartCraft = { en = "Make", ru = "Создать" },
  TakeGoods = { en = "Take", ru = "Забрать" },
  Exchange = { en = "Trade", ru = "Обменять" },
  ["More Recipes"] = { en = "More Recipes", ru = "Больше рецептов" },
  NoFuel = {
    en = "There is no fuel. Tap a fuel cell to add some.",
    ru = "Нет топлива. Коснитесь ячейки, чтобы добавить его.",
  },
  CheckCraft = {
    en = "Making {0} × {1} will take {2}. Start?",
    ru = "{1} × {0}: работа займёт {2}. Начать?",
  },
}
