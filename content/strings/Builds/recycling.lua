-- What stands by the recycling machines.
return {
  BinBags = { en = "Bin bags", ru = "Мешки для мусора" },
}
