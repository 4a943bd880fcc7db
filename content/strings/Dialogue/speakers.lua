-- The names of those who speak, by their actor in the dialogue database.
return {
  Player = { en = "You", ru = "Вы" },
  Mila = { en = "Mila", ru = "Мила" },
  Oskar = { en = "Oskar", ru = "Оскар" },
  Vera = { en = "Vera", ru = "Вера" },
  Ilya = { en = "Ilya", ru = "Илья" },
  Pip = { en = "Pip", ru = "Пип" },
  Pixel = { en = "Pixel", ru = "Пиксель" },
}
