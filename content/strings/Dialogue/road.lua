-- What the player says on the road out of Millbrook, where it is closed.
return {
  RoadClosed = {
    en = "The road upriver is shut. And the brook smells of oil here.",
    ru = "Дорога вверх по реке перекрыта. И ручей здесь пахнет нефтью.",
  },
  RoadAskAround = { en = "Someone in town must know what lies up there.", ru = "Кто-то в городе наверняка знает, что там." },
}
