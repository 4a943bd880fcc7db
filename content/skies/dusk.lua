return require "_sky" {
  zenith = "#4A4C9C", middle = "#C884AC", horizon = "#FFB878", stars = 0.15,
  sun = { color = "#FFE0A8", glow = "#FFB070A0" },
  clouds = { color = "#FFD0A8", shade = "#C07C9C" },
}
