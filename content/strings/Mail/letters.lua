-- The letters of the mailbox, but for the competitions' prizes: the system's own, and Vera's.
return {
  RESET_SAVE = {
    en = "The places have changed since your last game. What was kept in things that have no place any more comes back to you with this letter.",
    ru = "С прошлой игры места изменились. Всё, что хранилось в вещах, которым больше нет места, возвращается к вам с этим письмом.",
  },
  -- The letter of each version of the game, under the version's number (templates/managers/mail.lua).
  ["VERSION_0.1.0"] = {
    en = "Welcome to Vireluna! Thank you for helping the land come back to life. Here is a little something to begin with.",
    ru = "Добро пожаловать в Вирелуну! Спасибо, что помогаете земле ожить. Вот небольшой подарок для начала.",
  },

  VERA_PARCEL = {
    en = "Dear neighbour, a parcel with your name on it has turned up at the post office. The rain washed half the label away, so nobody knows who sent it! Come to Millbrook and I'll hand it over. Vera",
    ru = "Дорогой сосед! На почту пришла посылка с вашим именем. Дождь смыл половину ярлыка, так что никто не знает, кто её прислал! Приходите в Миллбрук, и я её вам отдам. Вера",
  },
  VERA_WELCOME = {
    en = "Welcome to the neighbourhood! The first orders are always the hardest, so here are some seeds and a pot of tea to keep you going. Warmly, Vera",
    ru = "Добро пожаловать к соседям! Первые заказы всегда самые трудные, так что вот вам семена и чай, чтобы было веселее. С теплом, Вера",
  },
}
