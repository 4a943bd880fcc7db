-- The levels of a friendship, from the first meeting up.
return {
  RelationStranger = { en = "Stranger", ru = "Незнакомец" },
  RelationAcquaintance = { en = "Acquaintance", ru = "Знакомый" },
  RelationNeighbour = { en = "Neighbour", ru = "Сосед" },
  RelationWellwisher = { en = "Well-wisher", ru = "Доброжелатель" },
  RelationPal = { en = "Pal", ru = "Приятель" },
  RelationFriend = { en = "Friend", ru = "Друг" },
  RelationGoodFriend = { en = "Good friend", ru = "Хороший друг" },
  RelationCloseFriend = { en = "Close friend", ru = "Близкий друг" },
  RelationBestFriend = { en = "Best friend", ru = "Лучший друг" },
}
