-- Saves know an item by its id, so an id never changes. The catalogue is in the order of the ids.
-- `price` is what an item is worth in coins. The trader pays it for what is `sold` here; what the
-- trader sells, and for how much, is in recipes/trader.lua.

local items, sales = {}, {}

--- Adds an item. Its icon and texts follow from its name: "grow_mix" has the icon icons/grow_mix,
--- and the keys GrowMix and GrowMixDescription. `sale` lets the player sell it to the trader.
local function add(name, item, sale)
  local key = ("_" .. name):gsub("_(%l)", string.upper)
  item.nameItem, item.descriptionItem, item.icon = key, key .. "Description", "icons/" .. name
  items[name], sales[name] = item, sale
end

--- A sale to the trader, at the price of each, `count` at a time (one by default). `id` is the
--- trader's recipe for it, by which saves know it.
local function sold(id, count) return { id = id, count = count or 1 } end

--- A constructor for items that have `shared` in common.
local function family(Type, shared)
  return function(fields)
    for field, value in pairs(shared) do
      if fields[field] == nil then fields[field] = value end
    end
    return Type(fields)
  end
end

local money = family(Item, { itemType = "Money", maxCountOnSlot = 1000000 })
local gear = family(Item, { maxCountOnSlot = 1, useInRandomQuests = false, convertTrash = "items/scrap",
  timeToStartTrash = 540 })
local food = family(FoodItem, { itemType = "Food", maxCountOnSlot = 30, convertTrash = "items/compost" })
local material = family(Item, { itemType = "Resources", maxCountOnSlot = 50, convertTrash = "items/scrap",
  timeToStartTrash = 180 })
local organic = family(material, { convertTrash = "items/compost" })
local mineral = family(material, { convertTrash = "items/stone" })
local seeds = family(organic, { useInRandomQuests = false })
local trash = family(Item, { itemType = "Trash", maxCountOnSlot = 1, useInRandomQuests = false })

add("gold", money { id = 1, moneyType = "Soft", iconMoney = { "icons/gold", "icons/silver", "icons/bronze" } })
add("crystal", money { id = 2, moneyType = "Hard", rareItemType = "Epic" })
add("ticket", money { id = 3, moneyType = "Ticket", rareItemType = "Rare" })

add("axe", gear { id = 10, itemType = "Tool", price = 40, prefab = "templates/tools/axe" })
add("pickaxe", gear { id = 11, itemType = "Tool", price = 40, prefab = "templates/tools/pickaxe" })
add("hoverboard", gear { id = 12, itemType = "Hoverboard", rareItemType = "Epic", price = 500, lifetimePerDay = 3 })
add("overalls", gear { id = 13, itemType = "Body", rareItemType = "Uncommon", price = 150, skinKey = "BodyV1" })

add("berries", food { id = 20, price = 3, addEnergy = 5, timeAddEnergy = 1 }, sold(304, 2))
add("ration", food { id = 21, price = 20, addEnergy = 30, timeAddEnergy = 5, useInRandomQuests = false,
  convertTrash = "items/plastic" })
-- Goods of the Works' waste, made at the workbench: slabs of slag for the road down to Millbrook,
-- and a lamp for the square that burns the oil skimmed off the sludge.
-- The order board never asks for them, since their waste comes only once the Works run.
add("paving_slab", mineral { id = 84, price = 6, useInRandomQuests = false })
add("street_lamp", material { id = 85, rareItemType = "Uncommon", price = 30, maxCountOnSlot = 5,
  useInRandomQuests = false })
add("bread", food { id = 22, rareItemType = "Uncommon", price = 45, addEnergy = 40, timeAddEnergy = 8 }, sold(307))
add("tea", food { id = 23, rareItemType = "Uncommon", price = 20, addMaxEnergy = 25, timeAddMaxEnergy = 300 })
add("soup", food { id = 24, rareItemType = "Rare", price = 120, addEnergy = 80, timeAddEnergy = 10,
  addMaxEnergy = 40, timeAddMaxEnergy = 600 })

add("carrot", food { id = 30, price = 12, addEnergy = 8, timeAddEnergy = 2 }, sold(300))
add("wheat", organic { id = 31, price = 10 }, sold(301))
add("tomato", food { id = 32, rareItemType = "Uncommon", price = 18, addEnergy = 12, timeAddEnergy = 3 }, sold(302))
add("pumpkin", organic { id = 33, rareItemType = "Rare", price = 80, maxCountOnSlot = 20 }, sold(303))

add("carrot_seeds", seeds { id = 40, price = 8 })
add("wheat_seeds", seeds { id = 41, price = 14 })
add("tomato_seeds", seeds { id = 42, rareItemType = "Uncommon", price = 45 })
add("pumpkin_seeds", seeds { id = 43, rareItemType = "Rare", price = 50 })

add("water", organic { id = 50, price = 1, isWater = true, useInRandomQuests = false })
add("compost", organic { id = 51, price = 5, isFertilizer = true, fertilizerMultiplierGrow = 1.25,
  fertilizerMultiplierWater = 0.75 })
-- Faster than compost, but thirsty, and hard on the land.
add("grow_mix", mineral { id = 52, rareItemType = "Rare", price = 15, isFertilizer = true,
  fertilizerMultiplierGrow = 2, fertilizerMultiplierWater = 1.5, pollutionGround = 0.3, pollutionWater = 0.2 })

add("wood", organic { id = 60, price = 3, isFuel = true, timeBurning = 30, pollutionAir = 0.5 }, sold(305, 2))
add("stone", mineral { id = 61, price = 3 })
add("ore", mineral { id = 62, rareItemType = "Uncommon", price = 10 })
add("scrap", material { id = 63, price = 4 }, sold(306))
add("plastic", material { id = 64, price = 3, convertTrash = "items/plastic" })

add("charcoal", mineral { id = 70, rareItemType = "Uncommon", price = 8, isFuel = true, timeBurning = 120,
  pollutionAir = 1 })
add("biofuel", organic { id = 71, rareItemType = "Rare", price = 40, isFuel = true, timeBurning = 300 })

add("plank", organic { id = 80, price = 4 })
add("brick", mineral { id = 81, rareItemType = "Uncommon", price = 10 })
add("ingot", material { id = 82, rareItemType = "Rare", price = 32 }, sold(308))
add("filter", material { id = 83, rareItemType = "Uncommon", price = 22, maxCountOnSlot = 10,
  convertTrash = "items/plastic" })

add("trash_bag", trash { id = 90, price = 2, countGarbageSort = 3, priceReturn = 2, timeSort = 20 })
-- The factory's pass card: whoever carries it, the guards let by.
add("factory_pass", Item { id = 130, itemType = "Resources", maxCountOnSlot = 1, isQuestItem = true,
  useInRandomQuests = false })

add("trash_sack", trash { id = 91, price = 4, countGarbageSort = 5, priceReturn = 4, timeSort = 45 })

-- The factory's waste, which the player takes out of its storages before they overflow, and then
-- sorts or sells.
add("sludge_drum", trash { id = 94, price = 3, countGarbageSort = 4, priceReturn = 3, timeSort = 30 }, sold(309))
add("slag_sack", trash { id = 95, price = 3, countGarbageSort = 4, priceReturn = 3, timeSort = 30 }, sold(310))

return assets(items, { sold = sales })
