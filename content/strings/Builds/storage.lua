return {
  Locker = { en = "Locker", ru = "Шкафчик" },
  Treasure = { en = "Old casket", ru = "Старый ларец" },
  Dresser = { en = "Dresser", ru = "Комод" },
  House = { en = "House", ru = "Дом" },
}
