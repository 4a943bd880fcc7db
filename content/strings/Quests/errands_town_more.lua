-- The second errands of Mila, Vera and Pip: a title and what to do.
return {
  RoomForTomatoes = { en = "Room for tomatoes", ru = "Место для помидоров" },
  RoomForTomatoesDescription = {
    en = "Build a large garden bed on your building plot, for Mila's tomatoes.",
    ru = "Постройте на участке большую грядку для помидоров Милы.",
  },
  TomatoesForTheStall = { en = "Tomatoes for the stall", ru = "Помидоры для прилавка" },
  TomatoesForTheStallDescription = {
    en = "Grow four tomatoes in a garden bed, and bring them to Mila.",
    ru = "Вырастите на грядке четыре помидора и принесите их Миле.",
  },
  SeedsForTheSpring = { en = "Seeds for the spring", ru = "Семена к весне" },
  SeedsForTheSpringDescription = {
    en = "Make six tomato seeds at the workbench from tomatoes, and bring them to Mila.",
    ru = "Сделайте на верстаке из помидоров шесть семечек и принесите их Миле.",
  },
  ParcelForTheMill = { en = "A parcel for the mill", ru = "Посылка на мельницу" },
  ParcelForTheMillDescription = {
    en = "Take Vera's parcel to Oskar, at his mill in Willow Hollow.",
    ru = "Отнесите посылку Веры Оскару на мельницу в Ивовой лощине.",
  },
  PostForTheWorks = { en = "Post for the Works", ru = "Почта на завод" },
  PostForTheWorksDescription = {
    en = "Take Oskar's note up the road to Ilya, in the Works' yard.",
    ru = "Отнесите записку Оскара Илье во двор завода.",
  },
  ViewFromTheLookout = { en = "A look at the river", ru = "Взгляд на реку" },
  ViewFromTheLookoutDescription = {
    en = "Walk up to the lookout at the edge of Willow Hollow, and look at the river.",
    ru = "Поднимитесь на смотровую площадку на краю Ивовой лощины и посмотрите на реку.",
  },
  WordForMila = { en = "A word for Mila", ru = "Словечко для Милы" },
  WordForMilaDescription = {
    en = "Tell Mila, in Millbrook, what Pip is too shy to say.",
    ru = "Скажите Миле в Миллбруке то, что Пип стесняется сказать сам.",
  },
}
