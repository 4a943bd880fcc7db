return {
  Gold = { en = "Coins", ru = "Монеты" },
  GoldDescription = {
    en = "Pay for seeds, goods and buildings.",
    ru = "Ими платят за семена, товары и постройки.",
  },
  Crystal = { en = "Crystal", ru = "Кристалл" },
  CrystalDescription = {
    en = "A sliver of saved time. Speeds up any wait.",
    ru = "Осколок сбережённого времени. Сокращает ожидание.",
  },
  Ticket = { en = "Ticket", ru = "Билет" },
  TicketDescription = {
    en = "One quick trip to a travel point you know.",
    ru = "Одна быстрая поездка к знакомой остановке.",
  },
  Axe = { en = "Axe", ru = "Топор" },
  AxeDescription = {
    en = "Fells trees. Equip it to use it.",
    ru = "Рубит деревья. Положите его в снаряжение.",
  },
  Pickaxe = { en = "Pickaxe", ru = "Кирка" },
  PickaxeDescription = {
    en = "Breaks stones. Equip it to use it.",
    ru = "Разбивает камни. Положите её в снаряжение.",
  },
  Hoverboard = { en = "Hoverboard", ru = "Ховерборд" },
  HoverboardDescription = {
    en = "Glides faster than you run. The charge lasts three days.",
    ru = "Летит быстрее бега. Заряда хватает на три дня.",
  },
  Overalls = { en = "Overalls", ru = "Комбинезон" },
  OverallsDescription = {
    en = "Sturdy denim with a pocket for seeds.",
    ru = "Крепкий, с карманом для семян.",
  },
}
