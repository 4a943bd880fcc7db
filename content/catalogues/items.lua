return ItemsData {
  folder = "items",
  rareTypeColors = {
    { rareItemType = "Defoult", color = "#EBDDC0" },
    { rareItemType = "Uncommon", color = "#BFE3A3" },
    { rareItemType = "Rare", color = "#A9D8F0" },
    { rareItemType = "Epic", color = "#DDBDF5" },
  },
}
