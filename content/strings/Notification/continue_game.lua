return {
  ContinueGameTitle = { en = "The hollow misses you", ru = "Лощина скучает по вам" },
  ContinueGameText = {
    en = "Come and see what has grown while you were away.",
    ru = "Загляните: посмотрите, что выросло без вас.",
  },
}
