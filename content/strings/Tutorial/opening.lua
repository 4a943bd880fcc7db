-- Hints of the first lessons, beside what they point at.
return {
  QuestBoxHint = { en = "What to do next is always here.", ru = "Что делать дальше, всегда написано здесь." },
  ActionButtonHint = { en = "Come close and tap here to use things.", ru = "Подойдите ближе и нажмите, чтобы действовать." },
  JoystickHint = { en = "Drag here to walk.", ru = "Ведите пальцем здесь, чтобы идти." },
  GardenBedMenuHint = { en = "Water the bed, then choose what to plant.", ru = "Полейте грядку, затем выберите, что посадить." },
}
