return {
  BuildCatalogue = { en = "Buildings", ru = "Постройки" },
  BuildHint = { en = "Tap a building to move it.", ru = "Коснитесь постройки, чтобы передвинуть." },
  PlaceBuild = { en = "Place", ru = "Поставить" },
  RaiseFarmLevel = { en = "How to unlock", ru = "Как открыть" },
  AvailableBacket = { en = "Stored: {0}", ru = "В запасе: {0}" },
  LockLevelBuild = { en = "Farm level {0}", ru = "Уровень фермы {0}" },
  LockLevelBuildCount = { en = "Built {0}", ru = "Построено {0}" },
  LockLevelBuildCountAndNeedLevelFarm = { en = "{0}, more at level {1}", ru = "{0}, ещё с уровня {1}" },
  DeleteBuild = {
    en = "Put this building away? You can place it again for free. Anything growing in it, and the materials on a site, will be lost.",
    ru = "Убрать постройку в запас? Её можно будет поставить снова бесплатно. Растения и материалы на стройплощадке пропадут.",
  },
  NoMoney = { en = "You do not have enough coins. Go and earn some?", ru = "Не хватает монет. Отправиться на заработки?" },
}
