return {
  Upgrade = { en = "Upgrade", ru = "Улучшение" },
  FindResourcesToUpgrade = { en = "Find what the upgrade needs.", ru = "Найдите всё нужное для улучшения." },
}
