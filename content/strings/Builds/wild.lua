return {
  Branches = { en = "Fallen branches", ru = "Хворост" },
  Landmark = { en = "Landmark", ru = "Ориентир" },
}
