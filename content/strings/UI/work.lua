return {
  NotEnoughEnergy = { en = "You are too tired. Eat something or rest.", ru = "Не хватает энергии. Поешьте или отдохните." },
}
