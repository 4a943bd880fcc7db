return {
  ChatServerGift = { en = "Thank you for joining us!", ru = "Спасибо, что вы с нами!" },
  ChatServerGiftDescription = {
    en = "You are in the players' chat now. Here is a small gift for the road ahead. See you there!",
    ru = "Теперь вы в чате игроков. Вот небольшой подарок в дорогу. До встречи в чате!",
  },
}
