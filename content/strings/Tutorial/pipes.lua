-- The lesson at the first pipe board.
return {
  PipeInletHint = {
    en = "Water comes in here, but the pipes are turned every which way.",
    ru = "Сюда поступает вода, но трубы повёрнуты как попало.",
  },
  PipeTurnHint = {
    en = "Tap a pipe to turn it a quarter. Start here: this one needs two turns.",
    ru = "Нажмите на трубу, чтобы повернуть её на четверть. Начните отсюда: эту нужно повернуть дважды.",
  },
  PipeOutletHint = {
    en = "Then turn the rest, one after another, until the water reaches the outlet.",
    ru = "Затем поверните остальные, одну за другой, пока вода не дойдёт до выхода.",
  },
}
