-- The quests that the order board makes of the orders that the player accepts.
return {
  Order = { en = "Order for", ru = "Заказ:" },
  OrderDesc = {
    en = "{0} is counting on you. Bring everything before the time runs out.",
    ru = "{0} рассчитывает на вас. Принесите всё, пока не вышло время.",
  },
}
