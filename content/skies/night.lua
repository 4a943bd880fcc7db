return require "_sky" {
  zenith = "#0C1440", middle = "#1A2A64", horizon = "#34508C", stars = 1, size = 512,
  sun = { color = "#F4F6FF", glow = "#9CB4FF60", glowRadius = 14, radius = 3 },
  clouds = { color = "#5468A8C0", shade = "#2C3C78" },
}
