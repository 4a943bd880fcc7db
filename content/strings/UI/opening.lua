return {
  OpeningGreen = { en = "Once, this land was green.", ru = "Когда-то эта земля была зелёной." },
  OpeningSmoke = { en = "Then came the smoke, and nothing grew again.", ru = "Потом пришёл дым, и больше ничего не росло." },
  OpeningWake = { en = "Deep underground, you wake from a long sleep.", ru = "Глубоко под землёй вы просыпаетесь от долгого сна." },
  OpeningMachine = {
    en = "There is power for one journey: back, while there is still time.",
    ru = "Энергии хватит на один путь: назад, пока ещё не поздно.",
  },
}
