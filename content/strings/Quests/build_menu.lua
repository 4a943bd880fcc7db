return {
  FindMoney = { en = "Saving up", ru = "Копим монеты" },
  FindMoneyToBuild = { en = "Earn the coins for the building.", ru = "Заработайте монеты на постройку." },
}
