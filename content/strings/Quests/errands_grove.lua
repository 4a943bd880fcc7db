-- The fourth errands of Oskar and Pixel: a title and what to do.
return {
  CleanerForTheGrove = { en = "A cleaner for the grove", ru = "Очиститель для рощи" },
  CleanerForTheGroveDescription = {
    en = "Build the soil cleaner that Oskar has staked out by the old quarry in the grove: four planks, four scrap metal and a filter.",
    ru = "Постройте очиститель почвы на месте, которое Оскар разметил у старой каменоломни в роще: четыре доски, четыре куска металлолома и фильтр.",
  },
  CharcoalForTheCleaner = { en = "Charcoal for the cleaner", ru = "Уголь для очистителя" },
  CharcoalForTheCleanerDescription = {
    en = "Fire two charcoal from wood in the kiln, to light the grove's soil cleaner with.",
    ru = "Выжгите в печи два угля из дров, чтобы разжечь ими очиститель почвы в роще.",
  },
  StoneForTheOldWall = { en = "Stone for the old wall", ru = "Камень для старой ограды" },
  StoneForTheOldWallDescription = {
    en = "Bring Oskar six stones for the grove's tumbled wall. The quarry's boulders come back as the grove heals, and Millbrook's mine digs stone too.",
    ru = "Принесите Оскару шесть камней для обвалившейся ограды рощи. Валуны каменоломни вырастают снова, когда роща оживает, а ещё камень копает шахта в Миллбруке.",
  },
  GroveMadeWhole = { en = "The grove made whole", ru = "Роща снова цела" },
  GroveMadeWholeDescription = {
    en = "Once the grove is green again, tell Oskar at his mill.",
    ru = "Когда роща снова зазеленеет, расскажите об этом Оскару у мельницы.",
  },
  BeaconForTheGrove = { en = "A beacon for the grove", ru = "Маяк для рощи" },
  BeaconForTheGroveDescription = {
    en = "Switch on the eco beacon under the birches by the grove's path, to clean its air.",
    ru = "Включите экомаяк под берёзами у тропинки в роще, чтобы он очищал воздух.",
  },
  LastOfTheRubbish = { en = "The last of the rubbish", ru = "Последний мусор" },
  LastOfTheRubbishDescription = {
    en = "Clear what rubbish is still left in the grove.",
    ru = "Уберите мусор, который ещё остался в роще.",
  },
  FuelThatLasts = { en = "Fuel that lasts", ru = "Топливо надолго" },
  FuelThatLastsDescription = {
    en = "Make two biofuel in the upgraded kiln, from wheat and compost. It burns in a cleaner far longer than charcoal.",
    ru = "Сделайте в улучшенной печи два биотоплива из пшеницы и компоста. В очистителе оно горит гораздо дольше угля.",
  },
}
