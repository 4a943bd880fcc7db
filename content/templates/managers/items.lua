return node "ItemManager" {
  ItemManager {
    dontDestroyOnLoad = true,
    items = "catalogues/items",
    recipes = "catalogues/recipes",
    objectsData = "catalogues/objects",
    npcData = "catalogues/characters",
    playerTrash = "objects/dropped_pile",
    spawnTrashMask = layers.mask(layers.default, layers.ground),
  },
}
