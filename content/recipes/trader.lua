-- The trader pays an item's price for what items.lua marks `sold`, and asks more than that for what
-- is on sale here.
local function buys(id, name, count)
  local coins = read("items/" .. name).price * count
  return RecipeData { id = id, resurces = goods.inputs { [name] = count }, result = goods.result { gold = coins } }
end

local function sells(id, result, coins)
  return RecipeData { id = id, resurces = goods.inputs { gold = coins }, result = goods.result(result) }
end

local recipes = {
  sells_water = sells(350, { water = 5 }, 6),
  sells_carrot_seeds = sells(351, { carrot_seeds = 1 }, 10),
  sells_wheat_seeds = sells(352, { wheat_seeds = 1 }, 18),
  sells_tomato_seeds = sells(353, { tomato_seeds = 1 }, 55),
  sells_pumpkin_seeds = sells(354, { pumpkin_seeds = 1 }, 65),
  sells_grow_mix = sells(355, { grow_mix = 1 }, 20),
  sells_ration = sells(356, { ration = 1 }, 30),
  sells_axe = sells(357, { axe = 1 }, 60),
  sells_overalls = sells(358, { overalls = 1 }, 200),
  sells_hoverboard = sells(359, { hoverboard = 1 }, 600),
}

for name, sale in pairs(require("items").shared.sold) do
  recipes["buys_" .. name] = buys(sale.id, name, sale.count)
end

return assets(recipes)
