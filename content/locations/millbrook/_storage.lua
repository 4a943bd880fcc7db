return location.object("LOOT_BOX_0", use "templates/objects/storage/treasure" {
  position = { 26, 0, 10.6 }, rotation = { 0, 250, 0 },
  Chest { startItems = goods.list { crystal = 10, gold = 30 }.resurces },
})
