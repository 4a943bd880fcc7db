-- The waste of the Works' machine.
return {
  SludgeDrum = { en = "Drum of sludge", ru = "Бочка шлама" },
  SludgeDrumDescription = {
    en = "From the Works' tank. Sort it, or sell it for scrap.",
    ru = "Из бака завода. Рассортируйте или сдайте в лом.",
  },
  SlagSack = { en = "Sack of slag", ru = "Мешок шлака" },
  SlagSackDescription = {
    en = "From the Works' skip. Sort it, or sell it for scrap.",
    ru = "Из контейнера завода. Рассортируйте или сдайте в лом.",
  },
}
