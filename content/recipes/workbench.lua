--- Made at once by the player; `level` is that of the bench from which it is offered.
local function by_hand(id, result, inputs, level)
  return RecipeData { id = id, timePlayerCraft = 2, energy = 2, levelBuild = level,
    result = goods.result(result), resurces = goods.inputs(inputs) }
end

return assets {
  plank = by_hand(100, { plank = 1 }, { wood = 1 }),
  filter = by_hand(101, { filter = 1 }, { plastic = 3, scrap = 2 }),
  compost = by_hand(102, { compost = 2 }, { berries = 2, wood = 1 }),
  carrot_seeds = by_hand(103, { carrot_seeds = 2 }, { carrot = 1 }),
  axe = by_hand(104, { axe = 1 }, { scrap = 4 }),
  pickaxe = by_hand(105, { pickaxe = 1 }, { scrap = 4, wood = 2 }),
  -- On the sturdier bench.
  wheat_seeds = by_hand(106, { wheat_seeds = 2 }, { wheat = 1 }, 1),
  tomato_seeds = by_hand(107, { tomato_seeds = 2 }, { tomato = 1 }, 1),
  -- From the Works' waste.
  paving_slab = by_hand(108, { paving_slab = 2 }, { slag_sack = 1, stone = 1 }),
  street_lamp = by_hand(109, { street_lamp = 1 }, { sludge_drum = 1, filter = 1, scrap = 2 }),
}
