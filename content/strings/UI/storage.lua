return {
  TakeAll = { en = "Take all", ru = "Забрать всё" },
  AddAll = { en = "Put all in", ru = "Сложить всё" },
  NoStorageSpace = { en = "There is no room for that here.", ru = "Для этого здесь нет места." },
}
