-- Errands about the hollow.
return {
  BerriesForTheRoad = { en = "Berries for the road", ru = "Ягоды в дорогу" },
  BerriesForTheRoadDescription = { en = "Pick 5 berries from the bushes by the pond.", ru = "Соберите 5 ягод с кустов у пруда." },
  ViewFromTheHill = { en = "The view from the hill", ru = "Вид с холма" },
  ViewFromTheHillDescription = {
    en = "Walk up to the lookout at the east edge of the hollow.",
    ru = "Поднимитесь на смотровую площадку на востоке лощины.",
  },
  TheGrove = { en = "The grove", ru = "Роща" },
  TheGroveDescription = { en = "Clear all the rubbish from the grove.", ru = "Уберите весь мусор из рощи." },
  RoomierStore = { en = "A roomier storeroom", ru = "Просторная кладовая" },
  RoomierStoreDescription = { en = "Upgrade the storeroom in the house.", ru = "Улучшите кладовую в доме." },
  RoomForMore = { en = "Room for more", ru = "Места больше" },
  RoomForMoreDescription = {
    en = "Upgrade the storeroom once more, then build a chest.",
    ru = "Ещё раз улучшите кладовую, а потом постройте сундук.",
  },
  WellOfOurOwn = { en = "A well of our own", ru = "Свой колодец" },
  WellOfOurOwnDescription = {
    en = "Build a well, so that the beds never go dry.",
    ru = "Постройте колодец, чтобы грядки не пересыхали.",
  },
  KindToTheSoil = { en = "Kind to the soil", ru = "Бережно к земле" },
  KindToTheSoilDescription = {
    en = "Someone left grow mix in the first bed, and it spoils the soil. Take it out.",
    ru = "Кто-то оставил в первой грядке стимулятор роста, а он портит почву. Уберите его.",
  },
  JobHalfDone = { en = "A job half done", ru = "Недостроенное" },
  JobHalfDoneDescription = {
    en = "Finish the air cleaner that somebody left on the building plot.",
    ru = "Достройте очиститель воздуха, брошенный на стройплощадке.",
  },
  FreshAir = { en = "Fresh air", ru = "Свежий воздух" },
  FreshAirDescription = { en = "Put fuel in the air cleaner.", ru = "Заправьте очиститель воздуха." },
}
