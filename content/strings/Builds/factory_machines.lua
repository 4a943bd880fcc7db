-- The machines of the Works' hall.
return {
  FilterLine = { en = "Filter line", ru = "Линия фильтров" },
  FilterLineDescription = {
    en = "Turns the Works' old stock into filters. Its waste goes to the tank and the skip.",
    ru = "Делает фильтры из старых запасов завода. Отходы идут в бак и в контейнер.",
  },
  SludgeTank = { en = "Sludge tank", ru = "Бак для шлама" },
  SludgeTankDescription = {
    en = "Empty it before it overflows, or the sludge runs into the river.",
    ru = "Опустошайте его, пока он не переполнился, иначе шлам стечёт в реку.",
  },
  SlagSkip = { en = "Slag skip", ru = "Контейнер для шлака" },
  SlagSkipDescription = {
    en = "Empty it before it overflows, or the robots tip the slag out in the yard.",
    ru = "Опустошайте его, пока он не переполнился, иначе роботы вывалят шлак во дворе.",
  },
}
