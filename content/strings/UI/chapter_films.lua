-- The captions of the films that close the story's chapters, and of its ending.
return {
  YardBreathes = { en = "The yard is clean, and the land can breathe.", ru = "Двор чист, и земля снова дышит." },
  YardPixel = { en = "Pixel is awake, and glad of the company.", ru = "Пиксель проснулся и рад компании." },
  YardAhead = { en = "A long way lies ahead. It has begun.", ru = "Впереди долгий путь. Он уже начался." },

  HarvestTaste = { en = "Mila tastes the first carrot in years.", ru = "Мила пробует первую морковь за много лет." },
  HarvestGrow = { en = "Where one thing grows, more will follow.", ru = "Где выросло одно, вырастет и другое." },
  HarvestGarden = { en = "She will teach you to grow a whole garden.", ru = "Она научит вас растить целый сад." },

  HomeOskar = { en = "Oskar is home, and his pond is clean again.", ru = "Оскар дома, и его пруд снова чист." },
  HomeView = { en = "From his hill, the hollow looks like home.", ru = "С его холма долина похожа на дом." },
  HomeFriend = { en = "The mill turns. You have made a friend.", ru = "Мельница крутится. У вас появился друг." },

  NeighboursFriend = { en = "Vera counts you among her friends now.", ru = "Теперь Вера считает вас другом." },
  NeighboursLetters = { en = "Letters and orders will find your door.", ru = "Письма и заказы найдут вашу дверь." },
  NeighboursTown = { en = "Millbrook is waking up, one neighbour at a time.", ru = "Миллбрук просыпается, сосед за соседом." },

  ComputerWakes = { en = "The main computer wakes after long years.", ru = "Главный компьютер просыпается после долгих лет." },
  ComputerGoods = { en = "Now the Works turn rubbish into good things.", ru = "Теперь завод превращает мусор в полезные вещи." },
  ComputerOurs = { en = "The old machines work for the land again.", ru = "Старые машины снова работают на землю." },

  RiverClear = { en = "The river runs clear again.", ru = "Река снова чиста." },
  RiverWorks = { en = "The Works no longer poison the water.", ru = "Завод больше не отравляет воду." },
  RiverIlya = { en = "Ilya sees it, and cannot stop smiling.", ru = "Илья видит это и не может сдержать улыбку." },
  RiverSaved = { en = "The land is saved. Its story goes on with you.", ru = "Земля спасена. Её история продолжается с вами." },
}
