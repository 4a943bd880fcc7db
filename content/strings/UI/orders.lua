-- The order board's screen.
return {
  OrderBoard = { en = "Order board", ru = "Доска заказов" },
  NoOrders = {
    en = "No orders yet. Neighbours post new ones here from time to time.",
    ru = "Заказов пока нет. Соседи время от времени вешают здесь новые.",
  },
  OrderWants = { en = "Wants", ru = "Нужно" },
  OrderPays = { en = "Pays", ru = "Награда" },
  OrderAccept = { en = "Accept", ru = "Взять" },
  OrderTaken = { en = "Accepted", ru = "Взят" },
  OrderTrack = { en = "Follow", ru = "Следить" },
  ["More orders available"] = { en = "More orders available", ru = "Больше заказов сразу" },
}
