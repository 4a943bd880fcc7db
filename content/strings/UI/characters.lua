return {
  NPCQuests = { en = "Quests", ru = "Задания" },
  NPCOrder = { en = "Hand in the order", ru = "Сдать заказ" },
  NPCTalk = { en = "Talk", ru = "Поговорить" },
  NPCGift = { en = "Give a gift", ru = "Подарить" },
  NPCLeave = { en = "Goodbye", ru = "До встречи" },
  GiftMessage = {
    en = "You have given a gift not long ago. Come back a little later.",
    ru = "Вы недавно уже дарили подарок. Загляните чуть позже.",
  },

  GiftTitle = { en = "A gift", ru = "Подарок" },
  GiftHint = { en = "Choose something from your bag.", ru = "Выберите что-нибудь из сумки." },

  SocialTitle = { en = "Friends", ru = "Друзья" },
  SocialAbout = { en = "About", ru = "О себе" },
  SocialQuests = { en = "Quests", ru = "Задания" },
  NPCQuestHelp = { en = "Make friends", ru = "Подружиться" },
}
