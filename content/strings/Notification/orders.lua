return {
  OrderNPCTitle = { en = "An order is waiting", ru = "Заказ ждёт" },
  OrderNPCText = {
    en = "Someone is counting on you. Bring the order in time!",
    ru = "На вас рассчитывают. Успейте выполнить заказ в срок!",
  },
}
