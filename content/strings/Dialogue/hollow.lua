return {
  LookoutView = {
    en = "The hills go on as far as I can see. Under all that grey, there must be green.",
    ru = "Холмы тянутся до самого горизонта. Под всей этой серостью должна быть зелень.",
  },
  LookoutHope = {
    en = "Once the hollow is clean, this will be a fine place to live.",
    ru = "Когда лощина станет чистой, здесь будет славно жить.",
  },
}
