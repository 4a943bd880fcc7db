-- Lists of items for recipes and object kinds. Items go by their names in items.lua.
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

return goods
