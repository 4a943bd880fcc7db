return {
  CraftTitle = { en = "Ready: {0}", ru = "Готово: {0}" },
  CraftText = { en = "{0}: your order is waiting for you.", ru = "{0}: заказ ждёт вас." },
  FuelEmptyTitle = { en = "Out of fuel", ru = "Топливо кончилось" },
  FuelEmptyText = { en = "{0}: add fuel, and the work will go on.", ru = "{0}: подбросьте топлива, и работа продолжится." },
}
