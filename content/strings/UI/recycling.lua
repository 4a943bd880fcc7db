-- The recycling machine and its sorting game.
return {
  SortTitle = { en = "Recycling machine", ru = "Переработка" },
  SortHint = {
    en = "Choose rubbish to sort. Clear the rubbish bags lying about to find more.",
    ru = "Выберите мусор для сортировки. Больше найдётся в мешках с мусором вокруг.",
  },
  ItemSort = { en = "Sort", ru = "Сортировать" },
  SortRules = {
    en = "Tap a tube, then another, to pour. Fill each tube with one kind.",
    ru = "Коснитесь трубки, затем другой, чтобы пересыпать. Соберите в каждой трубке один вид.",
  },
  SortUndo = { en = "Undo", ru = "Отменить" },
}
