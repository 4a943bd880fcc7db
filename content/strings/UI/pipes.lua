-- The pipe boards of the Works.
return {
  PipePuzzleTitle = { en = "Pipes", ru = "Трубы" },
  PipePuzzleHint = {
    en = "Tap a pipe to turn it. Lead the water from the inlet to every outlet.",
    ru = "Нажмите на трубу, чтобы повернуть её. Проведите воду от входа к каждому выходу.",
  },
  PipePuzzleLeave = { en = "Leave", ru = "Уйти" },
}
