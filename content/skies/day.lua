return Sky {
  zenith = "#3F9BE8",
  middle = "#8FD0F5",
  horizon = "#DDF1FA",
  sun = { heading = 140, height = 42 },
  clouds = { count = 44, size = 0.8, color = "#FFFDF6", shade = "#C4DCF2" },
}
