-- The quests that the drone, the mailbox and the characters make while the game is played.
return {
  BuildTo = { en = "Pixel says the land needs this too: {0}.", ru = "Пиксель говорит, земле нужно и это: {0}." },
  BuildToCraftResources = {
    en = "What you need is made here: {0}. Build it first.",
    ru = "Нужное делают здесь: {0}. Сначала постройте это.",
  },
  ClearTrash = { en = "Clean-up", ru = "Уборка" },
  ClearTrashDesk = {
    en = "Pixel has marked the worst of the rubbish. Clear it away.",
    ru = "Пиксель отметил самый вредный мусор. Уберите его.",
  },
  AddFuel = { en = "Fuel up", ru = "Заправка" },
  AddFuelToClear = {
    en = "The cleaner has gone cold. Give it fuel, and it will work again.",
    ru = "Очиститель остыл. Дайте ему топлива, и он снова заработает.",
  },
  RemoveItemNature = { en = "Kinder to the land", ru = "Бережнее к земле" },
  RemoveItemNatureDesc = {
    en = "{0}: take out the {1}. It does the land more harm than good.",
    ru = "{0}: уберите оттуда «{1}». Земле от этого больше вреда, чем пользы.",
  },
  CheckMail = { en = "Mail", ru = "Почта" },
  CheckMailDesc = { en = "A letter is waiting in your mailbox.", ru = "В почтовом ящике вас ждёт письмо." },
  Relation = { en = "Friendship", ru = "Дружба" },
  RelationDesc = {
    en = "Get to know each other better: talk, help out and bring gifts.",
    ru = "Узнайте друг друга получше: говорите, помогайте, дарите подарки.",
  },
}
