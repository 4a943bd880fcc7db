-- What the Works' machine makes. It takes no inputs: its waste is the price. The first is what it
-- produces.
return assets {
  filter = RecipeData { id = 400, time = 60, result = goods.result { filter = 1 } },
}
