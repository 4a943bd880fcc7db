local function fired(id, result, inputs, seconds, level)
  return RecipeData { id = id, time = seconds, energy = 1, levelBuild = level,
    result = goods.result(result), resurces = goods.inputs(inputs) }
end

return assets {
  charcoal = fired(200, { charcoal = 1 }, { wood = 2 }, 15),
  brick = fired(201, { brick = 1 }, { stone = 2 }, 20),
  tea = fired(202, { tea = 1 }, { berries = 4, water = 1 }, 15),
  bread = fired(203, { bread = 1 }, { wheat = 3, water = 1 }, 30),
  ingot = fired(204, { ingot = 1 }, { ore = 2 }, 120, 1),
  soup = fired(205, { soup = 1 }, { pumpkin = 1, carrot = 1, water = 2 }, 60, 1),
  biofuel = fired(206, { biofuel = 1 }, { wheat = 2, compost = 2 }, 45, 1),
}
