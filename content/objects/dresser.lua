return ObjectData {
  id = 203,
  nameBuild = "Dresser",
  icon = "icons/objects/chest",
  actionIcon = "icons/objects/chest",

  isStorage = true,
  maxCountSlotsInInventory = 18,
}
