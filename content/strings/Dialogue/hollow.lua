return {
  LookoutView = {
    en = "The hills go on as far as I can see. Under all that grey, there must be green.",
    ru = "Холмы тянутся до самого горизонта. Под всей этой серостью должна быть зелень.",
  },
  LookoutBerries = {
    en = "Berries in my pocket and the hills before me. Not a bad start.",
    ru = "Ягоды в кармане и холмы впереди. Неплохое начало.",
  },
  LookoutHope = {
    en = "Once the hollow is clean, this will be a fine place to live.",
    ru = "Когда лощина станет чистой, здесь будет славно жить.",
  },
}
