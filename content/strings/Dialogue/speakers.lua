-- The names of those who speak, by their actor in the dialogue database.
return {
  Player = { en = "You", ru = "Вы" },
}
