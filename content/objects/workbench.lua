local kinds = require "objects/_kinds"

return kinds.building(1, {
  id = 12,
  nameBuild = "Workbench",
  descriptionBuild = "WorkbenchDescription",
  icon = "icons/objects/workbench",
  assetReferencePrefab = "templates/objects/crafting/workbench",

  priceBuild = 60,
  buildResurces = goods.list { wood = 6, scrap = 2 },
  timeBuild = 4,
  buildSounds = { "sounds/crafting/done" },

  -- A sturdier top, which Oskar asks for, and which makes seeds of more crops.
  upgrades = { goods.list { plank = 4, stone = 4 } },

  canCraft = true,
  actionPickupHand = "icons/actions/pick_up",
  recipes = goods.recipes "workbench",
})
