return {
  Craft = { en = "Make:", ru = "Сделать:" },
  FindResourcesToCraft = { en = "Find what the recipe needs.", ru = "Найдите всё, что нужно для рецепта." },
}
