return {
  MiningNeeds = { en = "Works while the land is clean enough", ru = "Работает, пока вокруг достаточно чисто" },
  TakeProduce = { en = "Take all", ru = "Забрать" },
  IncreaseCountInSlot = { en = "Increase Count in Slot", ru = "Увеличивает вместимость ячеек" },
}
