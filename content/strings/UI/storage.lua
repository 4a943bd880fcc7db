return {
  TakeAll = { en = "Take all", ru = "Забрать всё" },
  AddAll = { en = "Put all in", ru = "Сложить всё" },
  ExpandsStock = { en = "Expands the capacity of all resources by {0}", ru = "Увеличивает вместимость для всех ресурсов на {0}" },
  NoStorageSpace = { en = "There is no room for that here.", ru = "Для этого здесь нет места." },
}
