local gathered = require "objects/_gathered"

local kinds = {}

local function wood(least) return goods.list { wood = goods.between(least, least + least // 3) } end

local function add(name, fields)
  fields.icon = "icons/wood"
  kinds[name] = gathered.by_tool("trees/" .. name, "axe", "wood", fields)
end

for name, tree in pairs(require "objects/_trees") do
  add(name, { id = tree.id, nameBuild = tree.key, durability = tree.hits,
    isGrowObject = true, growResurces = { goods.list {}, wood(tree.wood // 2), wood(tree.wood) } })
  add("dead_" .. name, { id = tree.id + 1, nameBuild = "DeadTree", durability = tree.hits - 1, resurces = wood(tree.wood - 1) })
  add("dead_young_" .. name, { id = tree.id + 2, nameBuild = "DeadTree", durability = 1, resurces = wood(tree.wood // 3) })
end

return assets(kinds)
