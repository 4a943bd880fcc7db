return ObjectData {
  id = 8,
  nameBuild = "Branches",
  icon = "icons/wood",
  actionIcon = "icons/actions/pick_up",
  assetReferencePrefab = "templates/objects/branches",

  pickUpResurces = true,
  resurces = { resurces = { { resurce = "items/wood", minCount = 1, maxCount = 3 } } },
}
