return {
  FuseBox = { en = "Fuse box", ru = "Щиток" },
  FuseBoxDescription = {
    en = "Burnt out. Mend it, and the power comes back to room 2.",
    ru = "Сгорел. Почините его, и во вторую комнату вернётся ток.",
  },
  MainComputer = { en = "Main computer", ru = "Главный компьютер" },
  MainComputerDescription = {
    en = "Switches the factory's production on and off.",
    ru = "Включает и выключает производство фабрики.",
  },
}
