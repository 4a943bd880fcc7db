return {
  MissingTool = { en = "Item not in inventory: {0}", ru = "Нет в снаряжении: {0}" },
  NotEnoughEnergy = { en = "You are too tired. Eat something or rest.", ru = "Не хватает энергии. Поешьте или отдохните." },
}
