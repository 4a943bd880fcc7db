-- Goods made of the Works' waste.
return {
  PavingSlab = { en = "Slag slab", ru = "Шлаковая плита" },
  PavingSlabDescription = {
    en = "Slag from the Works, pressed hard. Paves a road that the rain can't wash out.",
    ru = "Заводской шлак, спрессованный намертво. Такую дорогу дождём не размоет.",
  },
  StreetLamp = { en = "Street lamp", ru = "Уличный фонарь" },
  StreetLampDescription = {
    en = "Burns the oil skimmed off the Works' sludge, cleaned through a filter.",
    ru = "Горит на масле из заводского шлама, очищенном через фильтр.",
  },
}
