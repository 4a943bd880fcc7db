return require "_sky" {
  zenith = "#3F9BE8", middle = "#8FD0F5", horizon = "#DDF1FA", size = 512,
  clouds = { color = "#FFFDF6", shade = "#C4DCF2" },
}
