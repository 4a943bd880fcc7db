return {
  FactoryPass = { en = "Factory pass", ru = "Пропуск завода" },
  FactoryPassDescription = {
    en = "The Works' own pass card. Its guards let whoever carries it by.",
    ru = "Пропуск завода. Охрана пропускает того, у кого он с собой.",
  },
}
