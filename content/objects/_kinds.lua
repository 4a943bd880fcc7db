-- What several kinds of object share.
local kinds = {}

local ENERGY_PER_STROKE = 1

--- A kind that the player buys and then builds on a construction site. `most` of them may stand;
--- each further place costs crystals.
function kinds.building(most, fields)
  fields.canBuild, fields.useFoundation = true, true
  fields.assetReferencePrefabFoundation = "templates/objects/sites/" .. fields.nameBuild
  fields.assetReferencefxBuild, fields.buildSounds = "templates/effects/built", fields.buildSounds or { "sounds/building/built" }
  fields.energy = ENERGY_PER_STROKE * fields.timeBuild
  fields.countBuildOnLevelFarms = { { levelFarm = 0, count = most } }
  fields.priceBuySlot, fields.priceBuySlotFactor = 5, 2
  fields.actionIcon = fields.icon
  return ObjectData(fields)
end

--- A building that cleans its zone while it burns fuel.
function kinds.cleaner(fields)
  fields.isDirtOrClearObject, fields.useFuel, fields.timeBuild = true, true, 5
  return kinds.building(2, fields)
end

--- A garden bed that takes every crop.
function kinds.bed(most, fields)
  fields.canCraft, fields.isGarden = true, true
  fields.recipes = goods.recipes "crops"
  return kinds.building(most, fields)
end

return kinds
