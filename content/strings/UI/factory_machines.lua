-- The screens of the Works' machine and storages.
return {
  ["More Recipes"] = { en = "More Recipes", ru = "Больше рецептов" },
  CollectGoods = { en = "Collect", ru = "Забрать" },
  EmptyStorage = { en = "Empty it", ru = "Опустошить" },
  FactoryGoods = { en = "Made so far", ru = "Готово" },
  FactoryWaste = { en = "Waste inside", ru = "Отходы внутри" },
}
