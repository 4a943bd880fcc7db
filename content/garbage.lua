-- The kinds of garbage that the sorting game deals, and what each gives once sorted. Pieces are told
-- apart by `id` alone, so every kind has its own. There are as many kinds as the largest bag of trash
-- sorts into (items.lua's `countGarbageSort`).

local function kind(id, name, item, least, most)
  return GarbageData { id = id, nameGarbage = name, garbagePrefab = "templates/objects/sorting/pieces/" .. name,
    item = "items/" .. item, minCountItem = least, maxnCountItem = most }
end

return assets {
  plastic = kind(1, "plastic", "plastic", 1, 3),
  metal = kind(2, "metal", "scrap", 1, 3),
  organic = kind(3, "organic", "compost", 1, 3),
  rubble = kind(4, "rubble", "stone", 1, 3),
  wood = kind(5, "wood", "wood", 1, 3),
}
