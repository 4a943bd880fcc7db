-- Lists of items for recipes and object kinds, and of the recipes that a kind offers. Items go by
-- their names in items.lua.
local goods = {}

--- The inputs of a recipe: `goods.inputs { wood = 2, stone = 1 }`.
function goods.inputs(counts)
  local list = {}
  for name, count in pairs(counts) do
    list[#list + 1] = { item = "items/" .. name, count = count }
  end
  return list
end

--- The result of a recipe: `goods.result { plank = 2 }`.
function goods.result(count)
  return goods.inputs(count)[1]
end

--- A number drawn from `least` to `most`, both included.
function goods.between(least, most)
  return { min = least, max = most + 1 }
end

--- Loot, a yield or a cost: `goods.list { wood = goods.between(3, 5), berries = 1 }`.
function goods.list(counts)
  local list = {}
  for name, count in pairs(counts) do
    local range = type(count) == "table" and count or { min = count, max = count }
    list[#list + 1] = { resurce = "items/" .. name, minCount = range.min, maxCount = range.max }
  end
  return { resurces = list }
end

--- The `recipes` of a kind that offers those of recipes/<file>.lua, by rising id: `goods.recipes "kiln"`.
function goods.recipes(file)
  local folder = "recipes/" .. file
  local made, names = require(folder)["$assets"], {}
  for name in pairs(made) do names[#names + 1] = name end
  table.sort(names, function(a, b) return made[a].id < made[b].id end)
  for index, name in ipairs(names) do names[index] = folder .. "/" .. name end
  return names
end

return goods
