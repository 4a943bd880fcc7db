return {
  SiteNeeds = { en = "Bring to the site", ru = "Принесите на стройку" },
  SupplySite = { en = "Hand over", ru = "Передать" },
  ActiveEcoBuild = { en = "Cleaning", ru = "Идёт очистка" },
  DisactiveEcoBuild = { en = "Needs fuel", ru = "Нужно топливо" },
}
