return {
  Berries = { en = "Berries", ru = "Ягоды" },
  BerriesDescription = {
    en = "A sweet handful. Restores a little energy.",
    ru = "Сладкая горсть. Даёт немного энергии.",
  },
  Ration = { en = "Ration bar", ru = "Батончик" },
  RationDescription = {
    en = "Tastes of the bunker, but restores energy.",
    ru = "На вкус как бункер, зато даёт энергию.",
  },
  Bread = { en = "Bread", ru = "Хлеб" },
  BreadDescription = {
    en = "Still warm. Restores plenty of energy.",
    ru = "Ещё тёплый. Даёт много энергии.",
  },
  Tea = { en = "Berry tea", ru = "Ягодный чай" },
  TeaDescription = {
    en = "Raises your energy limit for five minutes.",
    ru = "Повышает запас энергии на пять минут.",
  },
  Soup = { en = "Pumpkin soup", ru = "Тыквенный суп" },
  SoupDescription = {
    en = "Restores energy and raises its limit for ten minutes.",
    ru = "Даёт энергию и повышает её запас на десять минут.",
  },
}
