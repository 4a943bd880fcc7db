-- It never runs out and takes no energy, so there is always water to be had.
return ObjectData {
  id = 310,
  nameBuild = "Pump",
  icon = "icons/water",
  actionIcon = "icons/water",
  assetReferencePrefab = "templates/objects/garden/pump",

  pickUpResurces = true,
  resurces = goods.list { water = 4 },
}
