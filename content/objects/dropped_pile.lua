return ObjectData {
  id = 1,
  nameBuild = "DroppedPile",
  descriptionBuild = "DroppedPileDescription",
  icon = "icons/trash_bag",
  actionIcon = "icons/actions/pick_up",
  assetReferencePrefab = "templates/objects/gather/dropped_pile",

  showMiniInventory = true,
  isDirtOrClearObject = true,
  groundPollutionPerMinute = 0.1,
}
