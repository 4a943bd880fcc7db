-- What the order board's offers are made of: one generator for each level of the board. Prices are
-- the total worth of an order's items, in coins; an order pays half as much again.
local function from(kinds)
  local sources = {}
  for _, kind in ipairs(kinds) do table.insert(sources, { Level = 0, Data = "objects/" .. kind }) end
  return sources
end

return assets {
  --- Planks, compost and filters from the workbench.
  small = RandomQuestData { level = 0, craftObjects = from { "workbench" }, priceResources = { min = 20, max = 46 },
    relation = 3 },
  --- The kiln's goods as well.
  large = RandomQuestData { level = 1, craftObjects = from { "workbench", "kiln" }, priceResources = { min = 40, max = 90 },
    relation = 5 },
}
