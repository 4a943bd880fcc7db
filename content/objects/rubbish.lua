-- Ten pieces take all but a twentieth of a zone's ground and air pollution with them.
local gathered = require "objects/_gathered"

local function rubbish(fields)
  fields.icon = "icons/trash_bag"
  fields.pollutionGround, fields.pollutionAir = -9.5, -9.5
  fields.pollutionWater = fields.pollutionWater or -4
  fields.isDirtOrClearObject, fields.groundPollutionPerMinute, fields.airPollutionPerMinute = true, 0.01, 0.01
  return fields
end

local function by_hand(name, fields) return gathered.by_hand("rubbish/" .. name, rubbish(fields)) end
local function by_tool(name, tool, material, fields) return gathered.by_tool("rubbish/" .. name, tool, material, rubbish(fields)) end

return assets {
  bags = by_hand("bags", { id = 130, nameBuild = "RubbishBags",
    resurces = goods.list { plastic = goods.between(1, 2), compost = 1 } }),
  litter = by_hand("litter", { id = 131, nameBuild = "Litter", resurces = goods.list { plastic = 1, scrap = goods.between(1, 2) } }),
  tyres = by_hand("tyres", { id = 132, nameBuild = "OldTyres", resurces = goods.list { plastic = goods.between(2, 3) } }),
  pallets = by_tool("pallets", "axe", "wood", { id = 133, nameBuild = "BrokenPallets", durability = 2,
    resurces = goods.list { wood = goods.between(2, 3), scrap = 1 } }),
  washer = by_tool("washer", "pickaxe", "metal", { id = 134, nameBuild = "OldWasher", durability = 3,
    resurces = goods.list { scrap = goods.between(3, 4), plastic = 1 } }),
  -- Bin bags put out by a recycling machine and never taken in: they go into it as they are, and take
  -- nothing from a zone's pollution.
  bin_bags = gathered.by_hand("rubbish/bin_bags", { id = 136, nameBuild = "BinBags", icon = "icons/trash_bag",
    resurces = goods.list { trash_bag = 1 } }),
  drums = by_tool("drums", "pickaxe", "metal", { id = 135, nameBuild = "LeakingDrums", durability = 2,
    pollutionWater = -14, waterPollutionPerMinute = 0.02, resurces = goods.list { scrap = goods.between(2, 3) } }),
}
