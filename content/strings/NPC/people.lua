-- The people of Millbrook and the hollow, by their key names.
return {
  Mila = { en = "Mila", ru = "Мила" },
  MilaDescription = {
    en = "The herbalist of Millbrook. She knows every seed and every weed.",
    ru = "Травница из Миллбрука. Знает каждое семечко и каждый сорняк.",
  },
  Oskar = { en = "Oskar", ru = "Оскар" },
  OskarDescription = {
    en = "The miller on the hill. Wood, stone and a good roof are his trade.",
    ru = "Мельник с холма. Дерево, камень и крепкая крыша — его ремесло.",
  },
  Vera = { en = "Vera", ru = "Вера" },
  VeraDescription = {
    en = "The postmistress. Every letter and every order passes through her hands.",
    ru = "Почтальонша. Каждое письмо и каждый заказ проходят через её руки.",
  },
  Ilya = { en = "Ilya", ru = "Илья" },
  IlyaDescription = {
    en = "An engineer who once ran the Works upriver, and wants to make them right.",
    ru = "Инженер, когда-то работавший на заводе выше по реке. Хочет всё исправить.",
  },
  Pip = { en = "Pip", ru = "Пип" },
  PipDescription = {
    en = "A boy who sees everything and tells everyone.",
    ru = "Мальчишка, который всё видит и всем рассказывает.",
  },
}
