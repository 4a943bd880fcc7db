return node "ItemManager" {
  ItemManager {
    dontDestroyOnLoad = true,
    items = "catalogues/items",
    recipes = "catalogues/recipes",
    objectsData = "catalogues/objects",
    playerTrash = "objects/dropped_pile",
    spawnTrashMask = layers.mask(layers.default, layers.ground),
  },
}
