local gathered = require "objects/_gathered"

local function stone(name, fields) return gathered.by_tool("stones/" .. name, "pickaxe", "stone", fields) end

return assets {
  boulder = stone("boulder", { id = 120, nameBuild = "Boulder", icon = "icons/stone", durability = 3,
    resurces = goods.list { stone = goods.between(4, 6) } }),
  ember = stone("ember", { id = 121, nameBuild = "EmberStone", icon = "icons/ore", durability = 5,
    resurces = goods.list { stone = 3, ore = goods.between(2, 3) } }),
}
