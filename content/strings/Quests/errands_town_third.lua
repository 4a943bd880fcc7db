-- The third errands of Mila, Vera and Pip, for the harvest supper: a title and what to do.
return {
  PumpkinsForTheSupper = { en = "Pumpkins for the supper", ru = "Тыквы к ужину" },
  PumpkinsForTheSupperDescription = {
    en = "Grow three pumpkins in a garden bed, from seeds that the stall sells, and bring them to Mila.",
    ru = "Вырастите на грядке три тыквы из семян, что продают на рынке, и принесите их Миле.",
  },
  SoupForTheSupper = { en = "Soup for the supper", ru = "Суп к ужину" },
  SoupForTheSupperDescription = {
    en = "Cook two pumpkin soups in the kiln, from a pumpkin, a carrot and water each, and bring them to Mila. Only an upgraded kiln cooks soup.",
    ru = "Сварите в печи два тыквенных супа, на каждый тыква, морковь и вода, и принесите их Миле. Суп варит только улучшенная печь.",
  },
  JarForTheMill = { en = "A jar for the mill", ru = "Банка для мельницы" },
  JarForTheMillDescription = {
    en = "Take a jar of pumpkin soup to Oskar, who has a cold, at his mill in Willow Hollow.",
    ru = "Отнесите банку тыквенного супа простуженному Оскару на мельницу в Ивовой лощине.",
  },
  OnTheMend = { en = "On the mend", ru = "На поправку" },
  OnTheMendDescription = {
    en = "Tell Vera, at the post office, that Oskar is on the mend.",
    ru = "Расскажите Вере на почте, что Оскар идёт на поправку.",
  },
  PumpkinLantern = { en = "A pumpkin lantern", ru = "Тыквенный фонарь" },
  PumpkinLanternDescription = {
    en = "Bring Pip a pumpkin to carve into a lantern for the supper.",
    ru = "Принесите Пипу тыкву: он вырежет из неё фонарь к ужину.",
  },
  RiddleForVera = { en = "A riddle for Vera", ru = "Загадка для Веры" },
  RiddleForVeraDescription = {
    en = "Ask Vera Pip's riddle, at the post office.",
    ru = "Загадайте Вере загадку Пипа. Она на почте.",
  },
}
