-- The machines of the Works' hall. They stand in its scene, so none of them is built or moved. The
-- line makes a filter a minute, and every minute rolls its waste into the two storages; a storage
-- left alone overflows after five minutes or so, and pours its waste into the yard.

--- A storage of the line's waste: it holds `capacity` items at its first level, and the factors
--- enlarge that.
local function storage(fields)
  fields.isFactoryStorage, fields.maxCountPollution = true, 6
  fields.upgradesFactor = { 1, 1.5, 2 }
  fields.actionIcon = fields.icon
  return ObjectData(fields)
end

return assets {
  production_line = ObjectData {
    id = 40,
    nameBuild = "FilterLine",
    descriptionBuild = "FilterLineDescription",
    icon = "icons/objects/filter_line",
    actionIcon = "icons/objects/filter_line",
    assetReferencePrefab = "templates/objects/factory/production",

    isFactoryProduction = true,
    recipes = { "recipes/factory/filter" },
    -- Each level overhauls the line, and its waste pollutes less.
    upgrades = { goods.list { ingot = 2, brick = 6 }, goods.list { ingot = 4, filter = 3 } },
    upgradesFactor = { 1, 0.75, 0.5 },
  },

  sludge_tank = storage {
    id = 41,
    nameBuild = "SludgeTank",
    descriptionBuild = "SludgeTankDescription",
    icon = "icons/objects/sludge_tank",
    assetReferencePrefab = "templates/objects/factory/storage/sludge_tank",
    pollutionResurces = goods.list { sludge_drum = 1 },
    waterPollution = 15, airPollution = 8,
    upgrades = { goods.list { scrap = 8, brick = 4 }, goods.list { ingot = 2, plank = 8 } },
  },

  slag_skip = storage {
    id = 42,
    nameBuild = "SlagSkip",
    descriptionBuild = "SlagSkipDescription",
    icon = "icons/objects/slag_skip",
    assetReferencePrefab = "templates/objects/factory/storage/slag_skip",
    pollutionResurces = goods.list { slag_sack = goods.between(1, 2) },
    groundPollution = 12, airPollution = 8,
    upgrades = { goods.list { scrap = 8, stone = 6 }, goods.list { ingot = 2, plank = 8 } },
  },
}
