return {
  Craft = { en = "Crafting", ru = "Ремесло" },
  FindResourcesToCraft = { en = "Find what the recipe needs.", ru = "Найдите всё, что нужно для рецепта." },
}
