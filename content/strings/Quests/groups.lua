-- The groups of the quest log, by the names of their settings.
return {
  Global = { en = "Errands", ru = "Поручения" },
  Main = { en = "Story", ru = "Сюжет" },
  Side = { en = "Side quests", ru = "Побочные" },
  OrderNPC = { en = "Orders", ru = "Заказы" },
  Hidden = { en = "Behind the scenes", ru = "За кадром" },
}
