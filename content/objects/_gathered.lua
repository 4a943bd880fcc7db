-- What the kinds that are gathered share. `name` is a kind's name below objects/, and its
-- template's below templates/objects/gather/.
local gathered = {}

local function kind(name, fields)
  fields.assetReferencePrefab = "templates/objects/gather/" .. name
  return ObjectData(fields)
end

--- A kind that is taken by hand.
function gathered.by_hand(name, fields)
  fields.pickUpResurces, fields.actionIcon = true, "icons/actions/pick_up"
  fields.energyPickUpResurces = fields.energyPickUpResurces or 1
  return kind(name, fields)
end

--- A kind that takes `durability` strikes of that tool, which sound like `material`.
function gathered.by_tool(name, tool, material, fields)
  fields.useDurability, fields.tools, fields.actionIcon = true, { "items/" .. tool }, "icons/" .. tool
  fields.price = { energy = 1 }
  fields.damageSounds = { "sounds/gather/hits/" .. material .. "_low", "sounds/gather/hits/" .. material .. "_high" }
  return kind(name, fields)
end

return gathered
