return RecipesData { folder = "recipes" }
