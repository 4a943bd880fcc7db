return {
  Carrot = { en = "Carrot", ru = "Морковь" },
  CarrotDescription = {
    en = "Crunchy, and the trader pays well for it.",
    ru = "Хрустит, и торговец хорошо за неё платит.",
  },
  Wheat = { en = "Wheat", ru = "Пшеница" },
  WheatDescription = {
    en = "Golden ears for bread and biofuel.",
    ru = "Золотые колосья для хлеба и биотоплива.",
  },
  Tomato = { en = "Tomato", ru = "Помидор" },
  TomatoDescription = {
    en = "Ripens only under a clean sky.",
    ru = "Зреет только под чистым небом.",
  },
  Pumpkin = { en = "Pumpkin", ru = "Тыква" },
  PumpkinDescription = {
    en = "The pride of any garden. Needs clean soil.",
    ru = "Гордость огорода. Любит чистую землю.",
  },
  CarrotSeeds = { en = "Carrot seeds", ru = "Семена моркови" },
  CarrotSeedsDescription = {
    en = "Ripe in a minute, even in poor soil.",
    ru = "Созревают за минуту даже на плохой земле.",
  },
  WheatSeeds = { en = "Wheat seeds", ru = "Семена пшеницы" },
  WheatSeedsDescription = {
    en = "Ripe in two minutes. Need little water.",
    ru = "Созревают за две минуты. Пьют мало воды.",
  },
  TomatoSeeds = { en = "Tomato seeds", ru = "Семена томата" },
  TomatoSeedsDescription = {
    en = "One bush gives three harvests.",
    ru = "Один куст даёт три урожая.",
  },
  PumpkinSeeds = { en = "Pumpkin seeds", ru = "Семена тыквы" },
  PumpkinSeedsDescription = {
    en = "Slow to grow, and worth the wait.",
    ru = "Растут долго, но ожидание того стоит.",
  },
  Water = { en = "Water", ru = "Вода" },
  WaterDescription = {
    en = "Nothing grows in a dry bed.",
    ru = "На сухой грядке ничего не растёт.",
  },
  Compost = { en = "Compost", ru = "Компост" },
  CompostDescription = {
    en = "Plants grow faster and drink less.",
    ru = "Растения растут быстрее и пьют меньше.",
  },
  GrowMix = { en = "Grow mix", ru = "Стимулятор роста" },
  GrowMixDescription = {
    en = "Doubles growth, but pollutes the land.",
    ru = "Ускоряет рост вдвое, но загрязняет землю.",
  },
}
